import { queryOptions, useQuery } from '@tanstack/react-query';
import { environmentListQuery } from '../../../../core/query';
import type { Uuid } from '@vantor/contract';
import { CONTEXT_FRESH_MS } from './get-pull-request';

/** The project's first 100 environments, as a page; views read its items. */
export const projectEnvironmentsQueryOptions = (projectId: Uuid) =>
  queryOptions({
    ...environmentListQuery({ project_id: projectId, per_page: 100 }),
    staleTime: CONTEXT_FRESH_MS,
    enabled: projectId !== '',
  });

/** The environments of the project, once its id is known. */
export function useProjectEnvironments(projectId: Uuid | null | undefined) {
  return useQuery(projectEnvironmentsQueryOptions(projectId ?? ''));
}
