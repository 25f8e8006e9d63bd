import type { DiffHunk, DiffLine, FileDiff } from '@vantor/contract';
import { contentOf, forEachChangeRun, hunksOf, linesOf } from './diff-parts';

const WHITESPACE = /\s+/g;

const sameBarWhitespace = (a: DiffLine, b: DiffLine): boolean =>
  contentOf(a).replace(WHITESPACE, '') === contentOf(b).replace(WHITESPACE, '');

/**
 * A run's lines with each removed–added pair that differs only in whitespace turned into one
 * context line. The lines left between two such pairs come removed first, then added, so the
 * old and the new numbers both keep rising.
 */
function foldRun(removed: readonly DiffLine[], added: readonly DiffLine[]): DiffLine[] | null {
  const out: DiffLine[] = [];
  let pendingRemoved: DiffLine[] = [];
  let pendingAdded: DiffLine[] = [];
  const flush = () => {
    out.push(...pendingRemoved, ...pendingAdded);
    pendingRemoved = [];
    pendingAdded = [];
  };
  let folded = false;
  const pairs = Math.min(removed.length, added.length);
  for (let i = 0; i < pairs; i++) {
    const old = removed[i] as DiffLine;
    const next = added[i] as DiffLine;
    if (sameBarWhitespace(old, next)) {
      flush();
      out.push({
        kind: 'context',
        old_number: old.old_number,
        new_number: next.new_number,
        content: contentOf(next),
        segments: [],
      });
      folded = true;
    } else {
      pendingRemoved.push(old);
      pendingAdded.push(next);
    }
  }
  pendingRemoved.push(...removed.slice(pairs));
  pendingAdded.push(...added.slice(pairs));
  flush();
  return folded ? out : null;
}

function foldHunk(hunk: DiffHunk): DiffHunk {
  const lines = linesOf(hunk);
  const out: DiffLine[] = [];
  let copied = 0;
  forEachChangeRun(lines, (start, removed, added) => {
    const folded = foldRun(removed, added);
    if (!folded) return;
    out.push(...lines.slice(copied, start), ...folded);
    copied = start + removed.length + added.length;
  });
  if (copied === 0) return hunk;
  out.push(...lines.slice(copied));
  return { ...hunk, lines: out };
}

/** The diff as it reads when changes of whitespace alone are not counted as changes. */
export function ignoreWhitespace(diff: FileDiff): FileDiff {
  const hunks = hunksOf(diff);
  const folded = hunks.map(foldHunk);
  if (folded.every((hunk, index) => hunk === hunks[index])) return diff;
  let additions = 0;
  let deletions = 0;
  for (const hunk of folded) {
    for (const line of linesOf(hunk)) {
      if (line.kind === 'added') additions++;
      else if (line.kind === 'removed') deletions++;
    }
  }
  return { ...diff, hunks: folded, additions, deletions };
}
