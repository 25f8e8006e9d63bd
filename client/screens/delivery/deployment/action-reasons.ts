import type { Deployment } from '@vantor/contract';
import { isInProgress } from '../../shared/delivery/deployment-timing';
import { openableUrl } from '../../shared/delivery/preview-host';

/** Why each action of a run cannot be taken now, or null where it can. */
export interface ActionReasons {
  readonly openUrl: string | null;
  readonly cancel: string | null;
  readonly rollback: string | null;
  readonly redeploy: string | null;
}

/** A running run can only be cancelled; a finished one can be deployed again or rolled back. */
export function actionReasons(deployment: Pick<Deployment, 'status' | 'url'>): ActionReasons {
  const running = isInProgress(deployment.status);
  return {
    openUrl: openableUrl(deployment.url) === null ? 'This deployment did not publish a URL.' : null,
    cancel: running ? null : 'Only a running deployment can be cancelled.',
    rollback: running
      ? 'Wait for this run to finish before rolling back.'
      : deployment.status === 'rolled_back'
        ? 'This deployment has already been rolled back.'
        : null,
    redeploy: running ? 'This deployment is still running.' : null,
  };
}
