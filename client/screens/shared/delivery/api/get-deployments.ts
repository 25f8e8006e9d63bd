import { keepPreviousData, queryOptions, useQuery } from '@tanstack/react-query';
import type { DeploymentParams } from '../../../../core/api';
import { deploymentListQuery } from '../../../../core/query';
import { isInProgress } from '../deployment-timing';

const POLL_WHILE_RUNNING_MS = 5_000;

/** A page of runs; it polls while one of them is still running, and stops by itself after. */
export const deploymentListQueryOptions = (params: DeploymentParams) =>
  queryOptions({
    ...deploymentListQuery(params),
    refetchInterval: (query) =>
      query.state.data?.items.some((run) => isInProgress(run.status))
        ? POLL_WHILE_RUNNING_MS
        : false,
    // The last answer stays on screen while another filter loads.
    placeholderData: keepPreviousData,
  });

export function useDeploymentList(params: DeploymentParams) {
  return useQuery(deploymentListQueryOptions(params));
}
