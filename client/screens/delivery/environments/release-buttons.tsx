import { Rocket, Undo2 } from 'lucide-react';
import type { Environment } from '@vantor/contract';
import { DisabledReasonButton } from '../../shared/delivery/disabled-reason-button';
import {
  deployBlocker,
  rollbackBlocker,
  rollbackHint,
  type EnvironmentRuns,
} from './environment-model';
import type { EnvironmentActions } from './use-environment-actions';

/** Deploy and Rollback, with the same rules on the card and in the dialog. */
export function ReleaseButtons({
  environment,
  runs,
  actions,
}: {
  environment: Environment;
  runs: EnvironmentRuns;
  actions: EnvironmentActions;
}) {
  const candidate = runs.rollbackCandidate;
  return (
    <>
      <DisabledReasonButton
        size="sm"
        variant="primary"
        leftIcon={<Rocket className="size-3.5" />}
        loading={actions.deployPending.has(environment.id)}
        disabledReason={deployBlocker(environment, runs)}
        hint={`Deploy ${environment.branch}`}
        onClick={() => void actions.startDeploy(environment)}
      >
        Deploy
      </DisabledReasonButton>
      <DisabledReasonButton
        size="sm"
        leftIcon={<Undo2 className="size-3.5" />}
        loading={actions.rollbackPending.has(environment.id)}
        disabledReason={rollbackBlocker(runs)}
        hint={rollbackHint(runs)}
        onClick={() => candidate && void actions.startRollback(environment, candidate)}
      >
        Rollback
      </DisabledReasonButton>
    </>
  );
}
