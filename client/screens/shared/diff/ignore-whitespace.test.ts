import { describe, expect, it } from 'vitest';
import type { DiffHunk, FileDiff } from '@vantor/contract';
import { fileDiff, hunk } from '../../../test/diff-fixtures';
import { ignoreWhitespace } from './ignore-whitespace';

/** Each line as "{sign}{old}/{new} {content}", to read kinds, numbers and order at once. */
const shown = (diff: FileDiff) =>
  (diff.hunks[0] as DiffHunk).lines.map((line) => {
    const sign = { context: ' ', added: '+', removed: '-', no_newline: '\\' }[line.kind];
    return `${sign}${line.old_number ?? '.'}/${line.new_number ?? '.'} ${line.content}`;
  });

describe('ignoring whitespace', () => {
  it('turns a re-indented run into context lines numbered from both sides', () => {
    const diff = fileDiff([
      hunk(10, 10, ['-if (a) {', '-  go();', '-}', '+  if (a) {', '+    go();', '+  }']),
    ]);
    const result = ignoreWhitespace(diff);
    expect(shown(result)).toEqual([' 10/10   if (a) {', ' 11/11     go();', ' 12/12   }']);
    expect([result.additions, result.deletions]).toEqual([0, 0]);
  });

  it('keeps real changes of a mixed run in rising order on both sides and recounts them', () => {
    const diff = fileDiff([
      hunk(1, 1, [
        '-let a = 1;',
        '-let b = 2;',
        '-let c = 3;',
        '-let d = 4;',
        '+let a =  1;',
        '+let b = 20;',
        '+  let c = 3;',
        '+let e = 5;',
      ]),
    ]);
    const result = ignoreWhitespace(diff);
    expect(shown(result)).toEqual([
      ' 1/1 let a =  1;',
      '-2/. let b = 2;',
      '+./2 let b = 20;',
      ' 3/3   let c = 3;',
      '-4/. let d = 4;',
      '+./4 let e = 5;',
    ]);
    expect([result.additions, result.deletions]).toEqual([2, 2]);
  });

  it('compares whole runs only: whitespace that moved between lines of one side is a change', () => {
    const diff = fileDiff([hunk(1, 1, ['-a b', '-c', '+a', '+b c'])]);
    expect(ignoreWhitespace(diff)).toBe(diff);
  });

  it('returns the diff itself when nothing differs in whitespace alone', () => {
    const diff = fileDiff([hunk(1, 1, [' a', '-b', '+c', ' d'])], { additions: 7 });
    expect(ignoreWhitespace(diff)).toBe(diff);
  });
});
