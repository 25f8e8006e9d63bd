import { describe, expect, it } from 'vitest';
import { fileDiff, hunk } from '../../../test/diff-fixtures';
import { buildDiffModel } from './diff-model';
import { buildDiffRows } from './diff-rows';
import { findMatches, matchesByCell, stepMatch } from './find-matches';

const model = buildDiffModel(
  fileDiff([
    hunk(1, 1, [' Retry the retry', '-retries = 3 (a+b)', '+Retries = 5 (a+b)', '\\ retry marker']),
    hunk(50, 50, [' retry later']),
  ]),
  'ts',
);
const rows = (view: 'split' | 'unified', collapsed: number[] = []) =>
  buildDiffRows(model, {
    view,
    collapsed: new Set(collapsed),
    threads: new Map(),
    showResolved: true,
    composer: null,
  });
const spots = (
  view: 'split' | 'unified',
  text: string,
  matchCase = false,
  collapsed: number[] = [],
) =>
  findMatches(rows(view, collapsed), text, matchCase).map(
    ({ rowKey, cell, start, end }) => `${rowKey} ${cell} ${start}-${end}`,
  );

describe('finding text in the diff', () => {
  it('finds every occurrence in unified rows, ignoring case', () => {
    expect(spots('unified', 'retr')).toEqual([
      'u:0:0 line 0-4',
      'u:0:0 line 10-14',
      'u:0:1 line 0-4',
      'u:0:2 line 0-4',
      'u:1:0 line 0-4',
    ]);
  });

  it('honours the case when asked', () => {
    expect(spots('unified', 'Retr', true)).toEqual(['u:0:0 line 0-4', 'u:0:2 line 0-4']);
  });

  it('searches both halves of split rows, the left first', () => {
    expect(spots('split', 'retries')).toEqual(['s:0:1 left 0-7', 's:0:1 right 0-7']);
    expect(spots('split', 'Retry the')).toEqual(['s:0:0 left 0-9', 's:0:0 right 0-9']);
  });

  it('takes the text literally and does not overlap matches', () => {
    expect(spots('unified', '(a+b)')).toEqual(['u:0:1 line 12-17', 'u:0:2 line 12-17']);
    const overlapping = buildDiffRows(buildDiffModel(fileDiff([hunk(1, 1, [' aaaa'])]), 'ts'), {
      view: 'unified',
      collapsed: new Set(),
      threads: new Map(),
      showResolved: true,
      composer: null,
    });
    expect(findMatches(overlapping, 'aa', false).map((m) => m.start)).toEqual([0, 2]);
  });

  it('skips collapsed hunks, the end-of-file marker and an empty text', () => {
    expect(spots('unified', 'retry', false, [0])).toEqual(['u:1:0 line 0-5']);
    expect(spots('unified', 'marker')).toEqual([]);
    expect(spots('unified', '')).toEqual([]);
  });

  it('groups matches by cell with their place in the whole list', () => {
    const byCell = matchesByCell(findMatches(rows('split'), 'retr', false));
    expect(byCell.get('s:0:0|left')).toEqual([
      { start: 0, end: 4, index: 0 },
      { start: 10, end: 14, index: 1 },
    ]);
    expect(byCell.get('s:0:0|right')?.map((match) => match.index)).toEqual([2, 3]);
  });
});

describe('stepping through matches', () => {
  it.each([
    [0, 1, 3, 1],
    [2, 1, 3, 0],
    [0, -1, 3, 2],
    [0, 1, 0, 0],
  ])('from %i by %i of %i lands on %i', (current, step, total, expected) => {
    expect(stepMatch(current, step, total)).toBe(expected);
  });
});
