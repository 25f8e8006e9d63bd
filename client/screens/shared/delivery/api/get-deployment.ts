import { queryOptions, useQuery } from '@tanstack/react-query';
import { getDeployment } from '../../../../core/api';
import { queryKeys } from '../../../../core/query';
import type { Deployment, Uuid } from '@vantor/contract';
import { isInProgress } from '../deployment-timing';

const POLL_WHILE_RUNNING_MS = 3_000;

/** A run as the API has it; null when the answer holds no run at all. */
async function fetchDeployment(id: Uuid, signal: AbortSignal): Promise<Deployment | null> {
  const answer: unknown = await getDeployment(id, { signal });
  return typeof answer === 'object' && answer !== null && 'id' in answer
    ? (answer as Deployment)
    : null;
}

/** One run; it polls while the run is in progress and stops by itself once it has ended. */
export const deploymentQueryOptions = (id: Uuid) =>
  queryOptions({
    queryKey: queryKeys.deployments.detail(id),
    queryFn: ({ signal }) => fetchDeployment(id, signal),
    refetchInterval: (query) =>
      query.state.data && isInProgress(query.state.data.status) ? POLL_WHILE_RUNNING_MS : false,
    enabled: id !== '',
  });

export function useDeployment(id: Uuid) {
  return useQuery(deploymentQueryOptions(id));
}
