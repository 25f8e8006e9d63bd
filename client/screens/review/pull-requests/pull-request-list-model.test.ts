import { describe, expect, it } from 'vitest';
import type { PullRequest } from '@vantor/contract';
import { pullRequest } from '../../../test/pull-request-fixtures';
import { DEFAULT_FILTERS, type PullRequestFilters } from './pull-request-filters';
import {
  buildListView,
  sortPullRequests,
  stickyHeaderIndex,
  type DisplayRow,
} from './pull-request-list-model';

const names = new Map([
  ['repo-a', 'atlas'],
  ['repo-b', 'Beacon'],
]);
const view = (items: readonly PullRequest[], changes: Partial<PullRequestFilters> = {}) =>
  buildListView(items, { ...DEFAULT_FILTERS, ...changes }, names);
const titles = (rows: readonly DisplayRow[]) =>
  rows.map((row) =>
    row.kind === 'header' ? `[${row.repositoryName} ${row.count}]` : row.pullRequest.title,
  );

const bug = { id: 'l1', name: 'bug', color: 'red' } as const;
const docs = { id: 'l2', name: 'docs', color: 'blue' } as const;
const v2 = { id: 'm1', title: 'v2', progress: 10, due_on: null };

describe('client filters and counts', () => {
  const items = [
    pullRequest({ title: 'A', status: 'open', labels: [bug], milestone: v2 }),
    pullRequest({ title: 'B', status: 'merged', labels: [bug, docs] }),
    pullRequest({ title: 'C', status: 'open', labels: [docs], milestone: v2 }),
    pullRequest({ title: 'D', status: 'closed' }),
  ];

  it('counts every status among the pull requests that the label and milestone keep', () => {
    const { counts, shown } = view(items, { label: 'bug' });
    expect(counts).toEqual({
      open: 1,
      draft: 0,
      approved: 0,
      changes_requested: 0,
      merged: 1,
      closed: 0,
      all: 2,
    });
    expect(shown).toBe(1);
  });

  it('combines label and milestone and then the status', () => {
    expect(titles(view(items, { milestone: 'v2', status: 'all' }).rows)).toEqual(['A', 'C']);
    expect(titles(view(items, { milestone: 'v2', label: 'docs' }).rows)).toEqual(['C']);
    expect(titles(view(items, { status: 'closed' }).rows)).toEqual(['D']);
  });

  it('shows 12 of 57 when the client filters keep twelve', () => {
    const many = Array.from({ length: 57 }, (_, index) =>
      pullRequest({ labels: index < 12 ? [bug] : [docs] }),
    );
    expect(view(many, { label: 'bug' }).shown).toBe(12);
  });

  it('counts a status it does not know only towards all', () => {
    const odd = pullRequest({ status: 'constructor' as PullRequest['status'] });
    const { counts } = view([odd], { status: 'all' });
    expect(counts.all).toBe(1);
    expect(counts.open).toBe(0);
  });
});

describe('sorting', () => {
  const items = [
    pullRequest({
      title: 'old',
      created_at: '2025-01-01T00:00:00Z',
      updated_at: '2025-03-09T00:00:00Z',
      comments_count: 4,
      number: 1,
    }),
    pullRequest({
      title: 'new',
      created_at: '2025-02-01T00:00:00Z',
      updated_at: '2025-02-02T00:00:00Z',
      comments_count: 4,
      number: 2,
    }),
    pullRequest({
      title: 'broken',
      created_at: 'not a time',
      updated_at: '',
      comments_count: 9,
      number: 3,
    }),
  ];

  it.each([
    ['newest', ['new', 'old', 'broken']],
    ['updated', ['old', 'new', 'broken']],
    ['comments', ['broken', 'new', 'old']],
  ] as const)('%s', (sort, expected) => {
    expect(sortPullRequests(items, sort).map((item) => item.title)).toEqual(expected);
  });
});

describe('rows', () => {
  const items = [
    pullRequest({ title: 'b1', repository_id: 'repo-b', created_at: '2025-01-03T00:00:00Z' }),
    pullRequest({ title: 'x1', repository_id: 'repo-x', created_at: '2025-01-02T00:00:00Z' }),
    pullRequest({ title: 'a1', repository_id: 'repo-a', created_at: '2025-01-01T00:00:00Z' }),
    pullRequest({ title: 'b2', repository_id: 'repo-b', created_at: '2025-01-04T00:00:00Z' }),
  ];

  it('names the repository on flat rows only while no repository filter is set', () => {
    const flat = view(items).rows;
    expect(flat.map((row) => row.kind === 'pull-request' && row.repositoryName)).toEqual([
      'Beacon',
      'Beacon',
      undefined,
      'atlas',
    ]);
    const filtered = view(items, { repositoryId: 'repo-b' }).rows;
    expect(filtered.every((row) => row.kind === 'pull-request' && !row.repositoryName)).toBe(true);
  });

  it('groups under headers ordered by name, an unknown repository by its id', () => {
    const grouped = view(items, { groupByRepository: true }).rows;
    expect(titles(grouped)).toEqual([
      '[atlas 1]',
      'a1',
      '[Beacon 2]',
      'b2',
      'b1',
      '[Unknown repository 1]',
      'x1',
    ]);
    expect(grouped[0]?.key).toBe('header:repo-a');
    expect(grouped.every((row) => row.kind === 'header' || !row.repositoryName)).toBe(true);
  });

  it('pins the last header at or above the first row in view', () => {
    const grouped = view(items, { groupByRepository: true }).rows;
    // Offsets: header 0, a1 32, header 92, b2 124, b1 184, header 244, x1 276.
    expect(stickyHeaderIndex(grouped, 0)).toBe(0);
    expect(stickyHeaderIndex(grouped, 91)).toBe(0);
    expect(stickyHeaderIndex(grouped, 92)).toBe(2);
    expect(stickyHeaderIndex(grouped, 243)).toBe(2);
    expect(stickyHeaderIndex(grouped, 300)).toBe(5);
    expect(stickyHeaderIndex(view(items).rows, 100)).toBeNull();
  });
});
