import type { QueryClient } from '@tanstack/react-query';
import { queryKeys } from '../../../../core/query';

/** What a change to an environment, a target or a run can alter anywhere on screen. */
export function invalidateDelivery(queryClient: QueryClient): Promise<unknown> {
  return Promise.all(
    [
      queryKeys.environments.all,
      queryKeys.deployments.all,
      queryKeys.deploymentTargets.all,
      queryKeys.activities.all,
    ].map((queryKey) => queryClient.invalidateQueries({ queryKey })),
  );
}
