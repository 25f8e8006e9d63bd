import { useQuery } from '@tanstack/react-query';
import { environmentListQuery, itemsOf, useSessionReady } from '../../../../core/query';
import type { Uuid } from '@vantor/contract';
import { deploymentListQueryOptions } from '../../../shared/delivery/api/get-deployments';

/** The project's first 100 environments, the request the project's other screens make too. */
export function useProjectEnvironments(projectId: Uuid | null) {
  const ready = useSessionReady();
  return useQuery({
    ...environmentListQuery({ project_id: projectId ?? 'none', per_page: 100 }),
    select: itemsOf,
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
