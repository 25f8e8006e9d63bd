import { describe, expect, it } from 'vitest';
import {
  clearNarrowing,
  DEFAULT_FILTERS,
  hasFilters,
  readFilters,
  writeFilters,
  type PullRequestFilters,
} from './pull-request-filters';

const read = (query: string) => readFilters(new URLSearchParams(query));
const write = (changes: Partial<PullRequestFilters>) =>
  writeFilters({ ...DEFAULT_FILTERS, ...changes }).toString();

describe('reading the filters from the query string', () => {
  it('reads an empty query string as the defaults', () => {
    expect(read('')).toEqual(DEFAULT_FILTERS);
  });

  it('reads unknown status and sort words as open and newest, which write back to nothing', () => {
    const filters = read('status=bogus&sort=oldest&group=flat');
    expect(filters).toEqual(DEFAULT_FILTERS);
    expect(writeFilters(filters).toString()).toBe('');
  });

  it.each([
    ['status=merged', { status: 'merged' }],
    ['status=all', { status: 'all' }],
    ['status=constructor', { status: 'open' }],
    ['sort=comments', { sort: 'comments' }],
    ['group=repository', { groupByRepository: true }],
    ['repo=%20r1%20', { repositoryId: ' r1 ' }],
    ['author=%20%20', { author: null }],
    ['reviewer=bo&label=bug&milestone=v2', { reviewer: 'bo', label: 'bug', milestone: 'v2' }],
    ['q=%20fix%20', { q: ' fix ' }],
  ])('reads %s', (query, expected) => {
    expect(read(query)).toEqual({ ...DEFAULT_FILTERS, ...expected });
  });
});

describe('writing the filters back', () => {
  it.each([
    [{ status: 'all' as const }, 'status=all'],
    [{ repositoryId: 'r1', author: 'ada' }, 'repo=r1&author=ada'],
    [{ q: '   ' }, ''],
    [{ q: ' fix ' }, 'q=+fix+'],
    [{ sort: 'updated' as const }, 'sort=updated'],
    [{ groupByRepository: true }, 'group=repository'],
  ])('writes %o as "%s"', (changes, expected) => {
    expect(write(changes)).toBe(expected);
  });

  it('reads back every field it writes', () => {
    const filters: PullRequestFilters = {
      status: 'changes_requested',
      repositoryId: 'r1',
      author: 'ada',
      reviewer: 'bo',
      label: 'needs review',
      milestone: 'Q3 & Q4',
      q: '#12',
      sort: 'comments',
      groupByRepository: true,
    };
    expect(readFilters(writeFilters(filters))).toEqual(filters);
  });
});

describe('the has-filters condition', () => {
  it.each([
    [{}, false],
    [{ status: 'merged' as const, sort: 'comments' as const, groupByRepository: true }, false],
    [{ q: '  ' }, false],
    [{ q: 'x' }, true],
    [{ milestone: 'v1' }, true],
    [{ repositoryId: 'r' }, true],
  ])('%o → %s', (changes, expected) => {
    expect(hasFilters({ ...DEFAULT_FILTERS, ...changes })).toBe(expected);
  });

  it('clearing keeps status, sort and grouping', () => {
    const cleared = clearNarrowing({
      ...DEFAULT_FILTERS,
      status: 'merged',
      sort: 'updated',
      groupByRepository: true,
      author: 'ada',
      label: 'bug',
      q: 'x',
    });
    expect(cleared).toEqual({
      ...DEFAULT_FILTERS,
      status: 'merged',
      sort: 'updated',
      groupByRepository: true,
    });
  });
});
