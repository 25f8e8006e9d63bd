import type { DeploymentParams } from '../../../core/api';
import { DeploymentStatus } from '../../../core/vocabulary';

export type TimeRange = '24h' | '7d' | '30d' | 'all';

const HOUR_MS = 60 * 60 * 1_000;

/** The time windows in the order the control shows them; "all" has no bound. */
export const TIME_RANGES: readonly { value: TimeRange; label: string; ms: number | null }[] = [
  { value: '24h', label: '24h', ms: 24 * HOUR_MS },
  { value: '7d', label: '7 days', ms: 7 * 24 * HOUR_MS },
  { value: '30d', label: '30 days', ms: 30 * 24 * HOUR_MS },
  { value: 'all', label: 'All', ms: null },
];

/** What the screen shows; it lives in the address, so a view can be linked and reloaded. */
export interface DeploymentFilters {
  /** A project id or "all". */
  readonly projectId: string;
  /** An environment id or "all". */
  readonly environmentId: string;
  readonly status: DeploymentStatus | 'all';
  /** A branch name or "all". */
  readonly branch: string;
  readonly range: TimeRange;
  /** As typed; only its trimmed form is sent. */
  readonly q: string;
}

export const DEFAULT_FILTERS: DeploymentFilters = {
  projectId: 'all',
  environmentId: 'all',
  status: 'all',
  branch: 'all',
  range: '7d',
  q: '',
};

/** The selectors and their names in the address. */
const SELECTORS = [
  ['projectId', 'project'],
  ['environmentId', 'environment'],
  ['branch', 'branch'],
] as const;

const isRange = (value: string | null): value is TimeRange =>
  TIME_RANGES.some((range) => range.value === value);

/** A choice that is not blank, else "all". */
function choice(value: string | null): string {
  return value !== null && value.trim() !== '' ? value : 'all';
}

export function readFilters(params: URLSearchParams): DeploymentFilters {
  const status = params.get('status');
  const range = params.get('range');
  return {
    projectId: choice(params.get('project')),
    environmentId: choice(params.get('environment')),
    status: DeploymentStatus.has(status) ? status : 'all',
    branch: choice(params.get('branch')),
    range: isRange(range) ? range : DEFAULT_FILTERS.range,
    q: params.get('q') ?? '',
  };
}

/** The query string of a state: only what differs from the defaults. */
export function writeFilters(filters: DeploymentFilters): URLSearchParams {
  const params = new URLSearchParams();
  for (const [field, parameter] of SELECTORS) {
    if (filters[field] !== 'all') params.set(parameter, filters[field]);
  }
  if (filters.status !== 'all') params.set('status', filters.status);
  if (filters.range !== DEFAULT_FILTERS.range) params.set('range', filters.range);
  if (filters.q.trim() !== '') params.set('q', filters.q);
  return params;
}

/** Whether anything differs from the defaults, so that "Clear" has something to clear. */
export function filtersAreSet(filters: DeploymentFilters): boolean {
  return (
    SELECTORS.some(([field]) => filters[field] !== 'all') ||
    filters.status !== 'all' ||
    filters.q.trim() !== '' ||
    filters.range !== DEFAULT_FILTERS.range
  );
}

/** A different project has other environments, so its choice starts from all of them. */
export function withProject(filters: DeploymentFilters, projectId: string): DeploymentFilters {
  return { ...filters, projectId, environmentId: 'all' };
}

/** The request of the list: trimmed values, with blanks and "all" left out. */
export function listParams(filters: DeploymentFilters, settledQ: string): DeploymentParams {
  const given = (value: string) => {
    const trimmed = value.trim();
    return trimmed === '' || trimmed === 'all' ? undefined : trimmed;
  };
  const params = {
    project_id: given(filters.projectId),
    environment_id: given(filters.environmentId),
    status: given(filters.status) as DeploymentStatus | undefined,
    branch: given(filters.branch),
    q: given(settledQ),
  };
  return {
    ...Object.fromEntries(Object.entries(params).filter(([, value]) => value !== undefined)),
    per_page: 100,
  };
}
