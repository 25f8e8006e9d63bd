import { useQuery } from '@tanstack/react-query';
import type { Uuid } from '@vantor/contract';
import { deploymentListQueryOptions } from '../../../shared/delivery/api/get-deployments';

/**
 * The project's recent runs: the deployment list with only its project chosen, so it shares
 * its cache entry with the deployments screen showing the same project.
 */
export function useProjectDeployments(projectId: Uuid) {
  return useQuery({
    ...deploymentListQueryOptions({ project_id: projectId, per_page: 100 }),
    enabled: projectId !== '',
  });
}
