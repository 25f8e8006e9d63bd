import { queryOptions } from '@tanstack/react-query';
import { ApiError } from '../api/api-error';
import {
  listBranches,
  listIssues,
  listOrganizations,
  listProjects,
  listPullRequests,
  listRepositories,
} from '../api/endpoints';
import type { Page, Uuid } from '@vantor/contract';
import { queryKeys } from './query-keys';

const FIVE_MINUTES_MS = 5 * 60_000;

/**
 * The records of a page. Answers are not validated, but a list that is not a list would break
 * every view that maps over it, so it fails here as an error the view can show.
 */
export function itemsOf<T>(page: Page<T> | undefined): readonly T[] {
  const items: unknown = page?.items;
  if (!Array.isArray(items)) {
    throw new ApiError('INTERNAL_ERROR', 'The API answered a list request without a list.');
  }
  return items as readonly T[];
}

/** The parent id belongs in the request (and the key) only when one is selected. */
const withParent = <Name extends string>(name: Name, id: Uuid | null | undefined) =>
  (id ? { [name]: id } : {}) as Partial<Record<Name, Uuid>>;

export const organizationsQuery = () => {
  const params = { per_page: 50 } as const;
  return queryOptions({
    queryKey: queryKeys.organizations.list(params),
    queryFn: async ({ signal }) => itemsOf(await listOrganizations(params, { signal })),
    staleTime: FIVE_MINUTES_MS,
  });
};

export const projectsQuery = (organizationId: Uuid | null | undefined) => {
  const params = { ...withParent('organization_id', organizationId), per_page: 50 } as const;
  return queryOptions({
    queryKey: queryKeys.projects.list(params),
    queryFn: async ({ signal }) => itemsOf(await listProjects(params, { signal })),
    staleTime: FIVE_MINUTES_MS,
  });
};

export const repositoriesQuery = (projectId: Uuid | null | undefined) => {
  const params = { ...withParent('project_id', projectId), per_page: 50 } as const;
  return queryOptions({
    queryKey: queryKeys.repositories.list(params),
    queryFn: async ({ signal }) => itemsOf(await listRepositories(params, { signal })),
    staleTime: 60_000,
  });
};

export const branchesQuery = (repositoryId: Uuid) => {
  const params = { per_page: 100 } as const;
  return queryOptions({
    queryKey: queryKeys.repositories.branches(repositoryId, params),
    queryFn: async ({ signal }) => itemsOf(await listBranches(repositoryId, params, { signal })),
    staleTime: 30_000,
  });
};

/** The whole page: the counter reads its `total`. */
export const openPullRequestsQuery = (projectId: Uuid | null | undefined) => {
  const params = { ...withParent('project_id', projectId), status: 'open', per_page: 100 } as const;
  return queryOptions({
    queryKey: queryKeys.pullRequests.list(params),
    queryFn: ({ signal }) => listPullRequests(params, { signal }),
    staleTime: 30_000,
  });
};

/** The whole page: the counter reads its `total`. */
export const openIssuesQuery = () => {
  const params = { state: 'open', per_page: 1 } as const;
  return queryOptions({
    queryKey: queryKeys.issues.list(params),
    queryFn: ({ signal }) => listIssues(params, { signal }),
    staleTime: 30_000,
  });
};
