import { queryOptions, useQuery } from '@tanstack/react-query';
import { listEnvironments } from '../../../../core/api';
import { itemsOf, queryKeys } from '../../../../core/query';
import type { Uuid } from '../../../../core/records';
import { CONTEXT_FRESH_MS } from './get-pull-request';

/** The whole page is cached, as the other readers of this key keep it; views read its items. */
export const projectEnvironmentsQueryOptions = (projectId: Uuid) => {
  const params = { project_id: projectId, per_page: 100 } as const;
  return queryOptions({
    queryKey: queryKeys.environments.list(params),
    queryFn: async ({ signal }) => {
      const page = await listEnvironments(params, { signal });
      itemsOf(page);
      return page;
    },
    staleTime: CONTEXT_FRESH_MS,
    enabled: projectId !== '',
  });
};

/** The environments of the project, once its id is known. */
export function useProjectEnvironments(projectId: Uuid | null | undefined) {
  return useQuery(projectEnvironmentsQueryOptions(projectId ?? ''));
}
