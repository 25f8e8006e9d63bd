import type { DeploymentParams } from '../../../core/api';
import type { DeploymentStatus } from '../../../core/vocabulary';

export type TimeRange = '24h' | '7d' | '30d' | 'all';

const HOUR_MS = 60 * 60 * 1_000;

/** The time windows in the order the control shows them; "all" has no bound. */
export const TIME_RANGES: readonly { value: TimeRange; label: string; ms: number | null }[] = [
  { value: '24h', label: '24h', ms: 24 * HOUR_MS },
  { value: '7d', label: '7 days', ms: 7 * 24 * HOUR_MS },
  { value: '30d', label: '30 days', ms: 30 * 24 * HOUR_MS },
  { value: 'all', label: 'All', ms: null },
];

/** What the screen shows; neither stored nor put in the address, so each visit starts afresh. */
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

const SELECTORS = ['projectId', 'environmentId', 'branch'] as const;

/** Whether anything differs from the defaults, so that "Clear" has something to clear. */
export function filtersAreSet(filters: DeploymentFilters): boolean {
  return (
    SELECTORS.some((field) => filters[field] !== 'all') ||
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
