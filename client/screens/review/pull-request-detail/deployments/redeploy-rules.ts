import type { Deployment, Environment } from '@vantor/contract';
import { isInProgress } from '../../../shared/delivery/deployment-timing';

export const GONE_ENVIRONMENT = 'The environment this run targeted is no longer available.';
export const STILL_RUNNING = 'This deployment is still running.';

/**
 * Why a run cannot be deployed again, or null. While the project's environments are unknown
 * (loading or failed) only the run itself is judged; the server has the last word anyway. A
 * destroyed environment stays listed, but nothing can be deployed to it.
 */
export function redeployBlocker(
  run: Pick<Deployment, 'environment_id' | 'status'>,
  environments: readonly Pick<Environment, 'id' | 'status'>[] | undefined,
): string | null {
  if (environments !== undefined) {
    const target = environments.find((environment) => environment.id === run.environment_id);
    if (!target || target.status === 'destroyed') return GONE_ENVIRONMENT;
  }
  if (isInProgress(run.status)) return STILL_RUNNING;
  return null;
}
