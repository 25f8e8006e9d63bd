import { keepPreviousData, queryOptions, useQuery } from '@tanstack/react-query';
import { listRepositories, type RepositoryParams } from '../../../../core/api';
import { itemsOf, queryKeys, useSessionReady } from '../../../../core/query';
import type { Page, Repository, Uuid } from '../../../../core/records';

export interface RepositoryListFilter {
  projectId: Uuid | null;
  /** Trimmed search text; empty for none. */
  search: string;
}

/** Filters that are not set stay out of the request and the key. */
export function repositoryListParams({
  projectId,
  search,
}: RepositoryListFilter): RepositoryParams {
  return {
    ...(projectId && { project_id: projectId }),
    ...(search && { q: search }),
    per_page: 100,
  };
}

export const repositoryListQuery = (filter: RepositoryListFilter) => {
  const params = repositoryListParams(filter);
  return queryOptions({
    queryKey: queryKeys.repositories.list(params),
    queryFn: async ({ signal }): Promise<Page<Repository>> => {
      const page = await listRepositories(params, { signal });
      itemsOf(page);
      return page;
    },
  });
};

/** The repositories the user can see, as the list endpoint's page; the last page stays while the filter changes. */
export function useRepositoryList(filter: RepositoryListFilter) {
  const ready = useSessionReady();
  return useQuery({
    ...repositoryListQuery(filter),
    enabled: ready,
    placeholderData: keepPreviousData,
  });
}
