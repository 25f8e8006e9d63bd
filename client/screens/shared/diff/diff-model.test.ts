import { describe, expect, it } from 'vitest';
import type { DiffHunk } from '@vantor/contract';
import { fileDiff, hunk } from '../../../test/diff-fixtures';
import { buildDiffModel, displayColumns, hasLineChanges } from './diff-model';
import { ignoreWhitespace } from './ignore-whitespace';

describe('hunk headers', () => {
  const blank = (changes: Partial<DiffHunk>) => hunk(1, 1, [' a'], { header: '', ...changes });

  it.each<[string, DiffHunk, string, string]>([
    [
      'a header with a section',
      hunk(3, 3, [' a'], { header: '@@ -3,7 +3,8 @@ fn retry(policy: Policy) {' }),
      '@@ -3,7 +3,8 @@',
      'fn retry(policy: Policy) {',
    ],
    [
      'a header without trailing text',
      hunk(3, 3, [' a'], { header: '@@ -3,7 +3,8 @@' }),
      '@@ -3,7 +3,8 @@',
      '',
    ],
    [
      'an empty header with counts of 1',
      blank({ old_start: 5, old_lines: 1, new_start: 5, new_lines: 1 }),
      '@@ -5 +5 @@',
      '',
    ],
    [
      'an empty header with a section',
      blank({ old_start: 0, old_lines: 0, new_start: 1, new_lines: 12, section: 'class Queue' }),
      '@@ -0,0 +1,12 @@',
      'class Queue',
    ],
    [
      'a header of another form',
      hunk(1, 1, [' a'], { header: 'Binary files differ', section: 'main' }),
      'Binary files differ',
      'main',
    ],
  ])('split %s into ranges and section', (_case, input, ranges, section) => {
    const [modelHunk] = buildDiffModel(fileDiff([input]), 'rust').hunks;
    expect(modelHunk).toMatchObject({ ranges, section });
  });
});

describe('the diff model', () => {
  const diff = fileDiff([
    hunk(1, 1, [' one', '-two = 2', '+two = 22', '+drei', ' four'], { header: '@@ -1,3 +1,4 @@' }),
    hunk(40, 41, ['-forty', '\\ No newline at end of file', '+vierzig']),
  ]);
  const model = buildDiffModel(diff, 'typescript');

  it('places every line in the old and the new text it belongs to', () => {
    expect(model.oldText).toBe('one\ntwo = 2\nfour\nforty');
    expect(model.newText).toBe('one\ntwo = 22\ndrei\nfour\nvierzig');
    const places = model.hunks.flatMap((h) =>
      h.lines.map(({ key, oldIndex, newIndex }) => [key, oldIndex, newIndex]),
    );
    expect(places).toEqual([
      ['0:0', 0, 0],
      ['0:1', 1, -1],
      ['0:2', -1, 1],
      ['0:3', -1, 2],
      ['0:4', 2, 3],
      ['1:0', 3, -1],
      ['1:1', -1, -1],
      ['1:2', -1, 4],
    ]);
    expect(model.lineCount).toBe(8);
  });

  it('counts the unchanged lines between hunks, and the rest of the file after the last', () => {
    expect(model.hunks.map((h) => [h.gapBefore, h.gapAfter])).toEqual([
      [0, 36],
      [36, -1],
    ]);
    const later = buildDiffModel(fileDiff([hunk(8, 8, [' x'])]), 'go');
    expect(later.hunks[0]).toMatchObject({ gapBefore: 7, gapAfter: -1 });
    const added = buildDiffModel(fileDiff([hunk(0, 1, ['+new'])]), 'go');
    expect(added.hunks[0]?.gapBefore).toBe(0);
  });

  it('fills in word marks of changed pairs', () => {
    const marks = (index: number) =>
      model.hunks[0]?.lines[index]?.line.segments.filter((s) => s.emphasis).map((s) => s.text);
    expect([marks(1), marks(2), marks(3)]).toEqual([['2'], ['22'], []]);
  });

  it('measures the widest line with tabs stopping at multiples of four', () => {
    expect([displayColumns('\tx'), displayColumns('ab\tc'), displayColumns('abcd\t')]).toEqual([
      5, 5, 8,
    ]);
    const tabbed = buildDiffModel(fileDiff([hunk(1, 1, [' a', '+\t\treturn;'])]), 'go');
    expect(tabbed.maxColumns).toBe(15);
  });

  it('reads a malformed answer as an empty diff rather than failing', () => {
    const broken = { ...diff, hunks: null } as unknown as typeof diff;
    expect(buildDiffModel(broken, 'go')).toMatchObject({ hunks: [], lineCount: 0, oldText: '' });
  });

  it('finds no line changes in a hunk that only re-indents once whitespace is ignored', () => {
    const reindented = fileDiff([hunk(1, 1, ['-a();', '+  a();'])]);
    expect(hasLineChanges(buildDiffModel(reindented, 'go'))).toBe(true);
    expect(hasLineChanges(buildDiffModel(ignoreWhitespace(reindented), 'go'))).toBe(false);
  });
});
