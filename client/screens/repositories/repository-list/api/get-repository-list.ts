import { keepPreviousData, useQuery } from '@tanstack/react-query';
import type { RepositoryParams } from '../../../../core/api';
import { repositoryListQuery, useSessionReady } from '../../../../core/query';
import type { Uuid } from '@vantor/contract';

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

/** The repositories the user can see, as the list endpoint's page; the last page stays while the filter changes. */
export function useRepositoryList(filter: RepositoryListFilter) {
  const ready = useSessionReady();
  return useQuery({
    ...repositoryListQuery(repositoryListParams(filter)),
    enabled: ready,
    placeholderData: keepPreviousData,
  });
}
