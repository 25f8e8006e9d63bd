import { queryOptions, useQuery } from '@tanstack/react-query';
import { getProject, listEnvironments } from '../../../../core/api';
import { itemsOf, queryKeys, useSessionReady } from '../../../../core/query';
import type { Uuid } from '../../../../core/records';
import { deploymentListQueryOptions } from '../../../shared/delivery/api/get-deployments';

export const environmentsQuery = (projectId: Uuid) => {
  const params = { project_id: projectId } as const;
  return queryOptions({
    queryKey: queryKeys.environments.list(params),
    queryFn: async ({ signal }) => itemsOf(await listEnvironments(params, { signal })),
  });
};

export function useProjectEnvironments(projectId: Uuid | null) {
  const ready = useSessionReady();
  return useQuery({
    ...environmentsQuery(projectId ?? 'none'),
    enabled: ready && projectId !== null,
  });
}

export function useProject(projectId: Uuid | null) {
  const ready = useSessionReady();
  return useQuery({
    queryKey: queryKeys.projects.detail(projectId ?? 'none'),
    queryFn: ({ signal }) => getProject(projectId ?? 'none', { signal }),
    enabled: ready && projectId !== null,
  });
}

/** The project's recent runs, enough to know each environment's last one. */
export function useProjectDeployments(projectId: Uuid | null) {
  const ready = useSessionReady();
  return useQuery({
    ...deploymentListQueryOptions({ project_id: projectId ?? 'none', per_page: 100 }),
    enabled: ready && projectId !== null,
  });
}
