import type { DiffLineKind } from '../../../../core/vocabulary';
import type { FileDiff } from '@vantor/contract';
import { contentOf, hunksOf, linesOf } from '../../../shared/diff/diff-parts';
import { hunkHeaderText } from '../../../shared/diff/hunk-header';

const PREFIX: Readonly<Record<DiffLineKind, string>> = {
  added: '+',
  removed: '-',
  no_newline: '\\ ',
  context: ' ',
};

/** The file's changes as the text of a unified patch, as received (whitespace changes kept). */
export function unifiedPatch(diff: FileDiff): string {
  const from = diff.previous_path || diff.path;
  const text = [
    `diff --git a/${from} b/${diff.path}`,
    diff.status === 'added' ? '--- /dev/null' : `--- a/${from}`,
    diff.status === 'deleted' ? '+++ /dev/null' : `+++ b/${diff.path}`,
  ];
  for (const hunk of hunksOf(diff)) {
    text.push(hunkHeaderText(hunk));
    for (const line of linesOf(hunk)) {
      text.push(`${PREFIX[line.kind] ?? ' '}${contentOf(line)}`);
    }
  }
  return `${text.join('\n')}\n`;
}
