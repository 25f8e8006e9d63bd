import type { Environment } from '@vantor/contract';
import { Switch } from '../../../kit';
import type { EnvironmentActions } from './use-environment-actions';

/** Shows the environment's setting; a change is asked of the API and shown once it answers. */
export function AutoDeploySwitch({
  environment,
  actions,
}: {
  environment: Environment;
  actions: EnvironmentActions;
}) {
  return (
    <Switch
      size="sm"
      aria-label={`Auto-deploy for ${environment.name}`}
      checked={environment.auto_deploy}
      disabled={actions.autoDeployPending.has(environment.id)}
      onCheckedChange={(on) => void actions.setAutoDeploy(environment, on)}
    />
  );
}
