import { describe, expect, it } from 'vitest';
import type { ReviewThread } from '@vantor/contract';
import { fileDiff, hunk, reviewThread } from '../../../test/diff-fixtures';
import { buildDiffModel, type DiffLineEntry } from './diff-model';
import {
  buildDiffRows,
  pairHunkLines,
  threadsByAnchor,
  type DiffRow,
  type LineAnchor,
  type RowOptions,
} from './diff-rows';

const PATH = 'src/retry.ts';

function modelOf(...hunks: Parameters<typeof hunk>[]) {
  return buildDiffModel(
    fileDiff(
      hunks.map((args) => hunk(...args)),
      { path: PATH },
    ),
    'ts',
  );
}

const options = (changes: Partial<RowOptions> = {}): RowOptions => ({
  view: 'split',
  collapsed: new Set(),
  threads: new Map(),
  showResolved: true,
  composer: null,
  ...changes,
});

const contentOf = (entry: DiffLineEntry | null) => entry?.line.content ?? '·';

/** Each row as one short text: split halves as "left | right", others by type and key. */
function describeRows(rows: readonly DiffRow[]): string[] {
  return rows.map((row) => {
    switch (row.type) {
      case 'split':
        return `${contentOf(row.left)} | ${contentOf(row.right)}`;
      case 'unified':
        return `${row.entry.line.content} @${row.anchor ? `${row.anchor.side}:${row.anchor.line}` : '-'}`;
      case 'thread':
        return `thread ${row.thread.comments[0]?.body ?? ''}`;
      case 'composer':
        return row.key;
      case 'hunk':
        return `${row.key}${row.collapsed ? ' (collapsed)' : ''}`;
      case 'expander':
        return `${row.key} ${row.hidden}`;
    }
  });
}

describe('side-by-side pairs', () => {
  const pairsOf = (lines: string[]) =>
    pairHunkLines(modelOf([1, 1, lines]).hunks[0]?.lines ?? []).map(
      ([left, right]) => `${contentOf(left)} | ${contentOf(right)}`,
    );

  it.each([
    [
      'two removed and three added lines make three rows',
      [' a', '-b', '-c', '+B', '+C', '+D', ' e'],
      ['a | a', 'b | B', 'c | C', '· | D', 'e | e'],
    ],
    ['more removed than added', ['-b', '-c', '+B'], ['b | B', 'c | ·']],
    [
      'a removed line after added lines starts a new run',
      ['-b', '+B', '-c', '+C'],
      ['b | B', 'c | C'],
    ],
    ['added lines with nothing removed', [' a', '+B', '+C'], ['a | a', '· | B', '· | C']],
    [
      'the end-of-file marker joins the side before it',
      ['-b', '\\No newline at end of file', '+B'],
      ['b | B', 'No newline at end of file | ·'],
    ],
    [
      'the end-of-file marker after context fills both sides',
      [' a', '\\No newline at end of file'],
      ['a | a', 'No newline at end of file | No newline at end of file'],
    ],
  ])('%s', (_case, lines, expected) => {
    expect(pairsOf(lines)).toEqual(expected);
  });
});

describe('rows of the viewer', () => {
  it('surround open hunks with expanders, none above a hunk at line 1, the rest of the file last', () => {
    const model = modelOf([1, 1, [' a', '-b', '+B']], [30, 30, [' x', '+y']]);
    expect(describeRows(buildDiffRows(model, options()))).toEqual([
      'hunk:0',
      'a | a',
      'b | B',
      'expand-down:0 27',
      'expand-up:1 27',
      'hunk:1',
      'x | x',
      '· | y',
      'expand-down:1 -1',
    ]);
  });

  it('keep only the header of a collapsed hunk', () => {
    const model = modelOf([5, 5, [' a', '-b']], [30, 29, [' x']]);
    expect(describeRows(buildDiffRows(model, options({ collapsed: new Set([0]) })))).toEqual([
      'hunk:0 (collapsed)',
      'expand-up:1 23',
      'hunk:1',
      'x | x',
      'expand-down:1 -1',
    ]);
  });

  it('anchor unified lines on the new number, or on the old one for removed lines', () => {
    const model = modelOf([7, 9, [' a', '-b', '+c', '\\No newline at end of file']]);
    expect(describeRows(buildDiffRows(model, options({ view: 'unified' }))).slice(2)).toEqual([
      'a @right:9',
      'b @left:8',
      'c @right:10',
      'No newline at end of file @-',
      'expand-down:0 -1',
    ]);
  });

  describe('threads', () => {
    const model = modelOf([7, 7, [' same', '-old', '+new']]);
    const rowsWith = (threads: ReviewThread[], changes: Partial<RowOptions> = {}) =>
      describeRows(
        buildDiffRows(model, options({ threads: threadsByAnchor(threads, PATH), ...changes })),
      ).filter((row) => !row.startsWith('hunk') && !row.startsWith('expand'));
    const comment = (body: string) => ({
      comments: [{ ...reviewThread(PATH, 'left', 1).comments[0]!, body }],
    });

    it('come after their line, the right side before the left', () => {
      const threads = [
        reviewThread(PATH, 'left', 7, comment('left 7')),
        reviewThread(PATH, 'right', 7, comment('right 7')),
        reviewThread(PATH, 'left', 8, comment('left 8')),
        reviewThread(PATH, 'right', 8, comment('right 8')),
        reviewThread('src/other.ts', 'right', 7, comment('other file')),
      ];
      expect(rowsWith(threads)).toEqual([
        'same | same',
        'thread right 7',
        'thread left 7',
        'old | new',
        'thread right 8',
        'thread left 8',
      ]);
      expect(rowsWith(threads, { view: 'unified' })).toEqual([
        'same @right:7',
        'thread right 7',
        'thread left 7',
        'old @left:8',
        'thread left 8',
        'new @right:8',
        'thread right 8',
      ]);
    });

    it('leave resolved conversations out unless they are shown', () => {
      const threads = [
        reviewThread(PATH, 'right', 8, { ...comment('open'), resolved: false }),
        reviewThread(PATH, 'right', 8, { ...comment('done'), resolved: true }),
      ];
      expect(rowsWith(threads, { showResolved: false })).toEqual([
        'same | same',
        'old | new',
        'thread open',
      ]);
      expect(rowsWith(threads)).toContain('thread done');
    });

    it('are followed by the composer open on that line', () => {
      const composer: LineAnchor = { path: PATH, line: 8, side: 'left' };
      const threads = [reviewThread(PATH, 'right', 8, comment('right 8'))];
      expect(rowsWith(threads, { composer })).toEqual([
        'same | same',
        'old | new',
        'thread right 8',
        'composer:s:0:1:left:8',
      ]);
    });
  });
});
