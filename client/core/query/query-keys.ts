import type { QueryParams } from '../api/query-string';
import type { Uuid } from '@vantor/contract';
import type { SearchKind } from '../vocabulary';

/** The flat query-parameter map of a request; absent members drop out when keys are compared. */
export type KeyParams = QueryParams;

const list = <Kind extends string>(kind: Kind) => ({
  all: [kind] as const,
  list: (params: KeyParams = {}) => [kind, 'list', params] as const,
});

const detail =
  <Kind extends string>(kind: Kind) =>
  (id: Uuid) =>
    [kind, 'detail', id] as const;

/**
 * Every query key of the client. Kinds come first so that invalidating `all` reaches every
 * list, record and sub-resource of that kind; sub-resources sit under [kind, id, …] so that
 * invalidating one record leaves them alone.
 */
export const queryKeys = {
  health: ['health'] as const,
  auth: {
    all: ['auth'] as const,
    me: ['auth', 'me'] as const,
  },
  organizations: {
    ...list('organizations'),
    members: (organizationId: Uuid, params: KeyParams = {}) =>
      ['organizations', organizationId, 'members', params] as const,
  },
  projects: { ...list('projects'), detail: detail('projects') },
  repositories: {
    ...list('repositories'),
    detail: detail('repositories'),
    branches: (id: Uuid, params: KeyParams = {}) =>
      ['repositories', id, 'branches', params] as const,
    commits: (id: Uuid, params: KeyParams = {}) => ['repositories', id, 'commits', params] as const,
    pullRequests: (id: Uuid, params: KeyParams = {}) =>
      ['repositories', id, 'pull-requests', params] as const,
  },
  pullRequests: {
    ...list('pull-requests'),
    detail: detail('pull-requests'),
    files: (id: Uuid) => ['pull-requests', id, 'files'] as const,
    fileDiff: (id: Uuid, fileId: Uuid) => ['pull-requests', id, 'files', fileId, 'diff'] as const,
    commits: (id: Uuid) => ['pull-requests', id, 'commits'] as const,
    checks: (id: Uuid) => ['pull-requests', id, 'checks'] as const,
    reviews: (id: Uuid) => ['pull-requests', id, 'reviews'] as const,
    threads: (id: Uuid) => ['pull-requests', id, 'threads'] as const,
    deployments: (id: Uuid) => ['pull-requests', id, 'deployments'] as const,
    timeline: (id: Uuid) => ['pull-requests', id, 'timeline'] as const,
  },
  issues: list('issues'),
  reviews: list('reviews'),
  environments: { ...list('environments'), detail: detail('environments') },
  deploymentTargets: list('deployment-targets'),
  deployments: {
    ...list('deployments'),
    detail: detail('deployments'),
    logs: (id: Uuid, cursor?: string | null) =>
      ['deployments', id, 'logs', cursor ?? null] as const,
  },
  activities: {
    ...list('activities'),
    /** The feed's pages, loaded one after another: another value than one list page. */
    feed: (params: KeyParams = {}) => ['activities', 'feed', params] as const,
  },
  notifications: list('notifications'),
  audit: list('audit'),
  search: {
    all: ['search'] as const,
    query: (text: string, kind?: SearchKind | null) => ['search', text, kind ?? 'all'] as const,
  },
} as const;
