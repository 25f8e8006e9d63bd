import type { PullRequest, Uuid } from '@vantor/contract';
import { PullRequestStatus } from '../../../core/vocabulary';
import { labelsOf, timeOf } from '../../shared/pull-requests/pull-request-parts';
import {
  STATUS_FILTERS,
  type PullRequestFilters,
  type PullRequestSort,
  type StatusFilter,
} from './pull-request-filters';

export const HEADER_HEIGHT = 32;
export const ROW_HEIGHT = 60;

export type DisplayRow =
  | {
      readonly kind: 'header';
      readonly key: string;
      readonly repositoryName: string;
      readonly count: number;
    }
  | {
      readonly kind: 'pull-request';
      readonly key: string;
      readonly pullRequest: PullRequest;
      readonly repositoryName?: string;
    };

export type StatusCounts = Readonly<Record<StatusFilter, number>>;

/** Label and milestone filters, which the server is not asked for. */
export function applyClientFilters(
  pullRequests: readonly PullRequest[],
  { label, milestone }: Pick<PullRequestFilters, 'label' | 'milestone'>,
): PullRequest[] {
  return pullRequests.filter(
    (pullRequest) =>
      (label === null || labelsOf(pullRequest).some((entry) => entry.name === label)) &&
      (milestone === null || pullRequest.milestone?.title === milestone),
  );
}

export function countByStatus(pullRequests: readonly PullRequest[]): StatusCounts {
  const counts = Object.fromEntries(STATUS_FILTERS.map((status) => [status, 0])) as Record<
    StatusFilter,
    number
  >;
  counts.all = pullRequests.length;
  for (const { status } of pullRequests) {
    // A status the server added later counts only towards "all".
    if (PullRequestStatus.has(status)) counts[status] += 1;
  }
  return counts;
}

const comparators: Record<PullRequestSort, (a: PullRequest, b: PullRequest) => number> = {
  newest: (a, b) => timeOf(b.created_at) - timeOf(a.created_at),
  updated: (a, b) => timeOf(b.updated_at) - timeOf(a.updated_at),
  comments: (a, b) => b.comments_count - a.comments_count || b.number - a.number,
};

export function sortPullRequests(
  pullRequests: readonly PullRequest[],
  sort: PullRequestSort,
): PullRequest[] {
  // Two missing times compare as NaN; they count as equal.
  return [...pullRequests].sort((a, b) => comparators[sort](a, b) || 0);
}

export interface RowOptions {
  readonly groupByRepository: boolean;
  /** Flat rows name their repository only while the list is not narrowed to one. */
  readonly showRepositoryName: boolean;
  readonly repositoryNames: ReadonlyMap<Uuid, string>;
}

export function displayRows(
  sorted: readonly PullRequest[],
  { groupByRepository, showRepositoryName, repositoryNames }: RowOptions,
): DisplayRow[] {
  const row = (pullRequest: PullRequest, repositoryName?: string): DisplayRow => ({
    kind: 'pull-request',
    key: pullRequest.id,
    pullRequest,
    repositoryName,
  });
  if (!groupByRepository) {
    return sorted.map((pullRequest) =>
      row(
        pullRequest,
        showRepositoryName ? repositoryNames.get(pullRequest.repository_id) : undefined,
      ),
    );
  }
  const buckets = new Map<Uuid, PullRequest[]>();
  for (const pullRequest of sorted) {
    const bucket = buckets.get(pullRequest.repository_id);
    if (bucket) bucket.push(pullRequest);
    else buckets.set(pullRequest.repository_id, [pullRequest]);
  }
  // A repository missing from the list sorts by its id and is shown as unknown.
  const sortName = (id: Uuid) => repositoryNames.get(id) ?? id;
  return [...buckets.keys()]
    .sort((a, b) => sortName(a).localeCompare(sortName(b)))
    .flatMap((id) => {
      const bucket = buckets.get(id) ?? [];
      return [
        {
          kind: 'header',
          key: `header:${id}`,
          repositoryName: repositoryNames.get(id) ?? 'Unknown repository',
          count: bucket.length,
        } satisfies DisplayRow,
        ...bucket.map((pullRequest) => row(pullRequest)),
      ];
    });
}

export interface PullRequestListView {
  readonly rows: readonly DisplayRow[];
  readonly counts: StatusCounts;
  /** Pull requests left after every client filter. */
  readonly shown: number;
}

/** The filters applied here; the others went to the server. */
export type ClientFilters = Pick<
  PullRequestFilters,
  'label' | 'milestone' | 'status' | 'sort' | 'groupByRepository' | 'repositoryId'
>;

/** Everything the list derives from one answer and the filters, in the order it applies them. */
export function buildListView(
  pullRequests: readonly PullRequest[],
  filters: ClientFilters,
  repositoryNames: ReadonlyMap<Uuid, string>,
): PullRequestListView {
  const kept = applyClientFilters(pullRequests, filters);
  const counts = countByStatus(kept);
  const inStatus =
    filters.status === 'all' ? kept : kept.filter(({ status }) => status === filters.status);
  const rows = displayRows(sortPullRequests(inStatus, filters.sort), {
    groupByRepository: filters.groupByRepository,
    showRepositoryName: filters.repositoryId === null,
    repositoryNames,
  });
  return { rows, counts, shown: inStatus.length };
}

/** Heights of the rows, for the virtual list. */
export function rowHeight(row: DisplayRow): number {
  return row.kind === 'header' ? HEADER_HEIGHT : ROW_HEIGHT;
}

/**
 * The header drawn pinned at the top: the last one at or above the first row in view, or null
 * when the list is not grouped.
 */
export function stickyHeaderIndex(rows: readonly DisplayRow[], scrollTop: number): number | null {
  let offset = 0;
  let header: number | null = null;
  for (const [index, row] of rows.entries()) {
    const height = rowHeight(row);
    if (row.kind === 'header') header = index;
    if (offset + height > scrollTop) break;
    offset += height;
  }
  return header;
}
