import { PullRequestStatus } from '../../../core/vocabulary';

export type StatusFilter = PullRequestStatus | 'all';
export type PullRequestSort = 'newest' | 'updated' | 'comments';

/** What the list shows; it lives only in the address, so a view can be linked and reloaded. */
export interface PullRequestFilters {
  readonly status: StatusFilter;
  readonly repositoryId: string | null;
  /** A login. */
  readonly author: string | null;
  /** A login. */
  readonly reviewer: string | null;
  /** A label name. */
  readonly label: string | null;
  /** A milestone title. */
  readonly milestone: string | null;
  /** As typed; only its trimmed form is sent. */
  readonly q: string;
  readonly sort: PullRequestSort;
  readonly groupByRepository: boolean;
}

export const DEFAULT_FILTERS: PullRequestFilters = {
  status: 'open',
  repositoryId: null,
  author: null,
  reviewer: null,
  label: null,
  milestone: null,
  q: '',
  sort: 'newest',
  groupByRepository: false,
};

export const SORT_OPTIONS: readonly { value: PullRequestSort; label: string }[] = [
  { value: 'newest', label: 'Newest' },
  { value: 'updated', label: 'Recently updated' },
  { value: 'comments', label: 'Most commented' },
];

/** The status segments in the order the control shows them. */
export const STATUS_FILTERS: readonly StatusFilter[] = [
  'open',
  'draft',
  'approved',
  'changes_requested',
  'merged',
  'closed',
  'all',
];

export function statusFilterLabel(status: StatusFilter): string {
  return status === 'all' ? 'All' : PullRequestStatus.label(status);
}

/** The filters that narrow the set; status, sort and grouping only arrange it. */
const NARROWING = [
  ['repositoryId', 'repo'],
  ['author', 'author'],
  ['reviewer', 'reviewer'],
  ['label', 'label'],
  ['milestone', 'milestone'],
] as const;

const isSort = (value: string | null): value is PullRequestSort =>
  SORT_OPTIONS.some((option) => option.value === value);

/** A value that is not blank, kept exactly as written. */
function presentValue(value: string | null): string | null {
  return value !== null && value.trim() !== '' ? value : null;
}

export function readFilters(params: URLSearchParams): PullRequestFilters {
  const status = params.get('status');
  const sort = params.get('sort');
  return {
    status: status === 'all' || PullRequestStatus.has(status) ? status : 'open',
    repositoryId: presentValue(params.get('repo')),
    author: presentValue(params.get('author')),
    reviewer: presentValue(params.get('reviewer')),
    label: presentValue(params.get('label')),
    milestone: presentValue(params.get('milestone')),
    q: params.get('q') ?? '',
    sort: isSort(sort) ? sort : 'newest',
    groupByRepository: params.get('group') === 'repository',
  };
}

/** The query string of a state: only what differs from the defaults. */
export function writeFilters(filters: PullRequestFilters): URLSearchParams {
  const params = new URLSearchParams();
  if (filters.status !== 'open') params.set('status', filters.status);
  for (const [field, parameter] of NARROWING) {
    const value = filters[field];
    if (value !== null) params.set(parameter, value);
  }
  if (filters.q.trim() !== '') params.set('q', filters.q);
  if (filters.sort !== 'newest') params.set('sort', filters.sort);
  if (filters.groupByRepository) params.set('group', 'repository');
  return params;
}

export function hasFilters(filters: PullRequestFilters): boolean {
  return NARROWING.some(([field]) => filters[field] !== null) || filters.q.trim() !== '';
}

/** Drops every narrowing filter and the text, keeping status, sort and grouping. */
export function clearNarrowing(filters: PullRequestFilters): PullRequestFilters {
  return {
    ...filters,
    repositoryId: null,
    author: null,
    reviewer: null,
    label: null,
    milestone: null,
    q: '',
  };
}
