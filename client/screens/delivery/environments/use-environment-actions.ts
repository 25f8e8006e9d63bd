import { useMutation, useQueryClient } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import { errorMessage } from '../../../core/hooks';
import { rollbackMutation, startDeploymentMutation } from '../../../core/query';
import type { Deployment, Environment } from '@vantor/contract';
import { routes } from '../../../core/routes';
import { useToast } from '../../../core/toast';
import { usePendingIds, useUpdateEnvironment } from './api/use-environment-mutations';

/**
 * The card and dialog actions. Each keeps its own set of environments under way, so actions on
 * different environments run side by side; nothing changes on screen before the API answers.
 */
export function useEnvironmentActions() {
  const { toast } = useToast();
  const navigate = useNavigate();
  const update = useUpdateEnvironment();
  const queryClient = useQueryClient();
  const deploy = useMutation(startDeploymentMutation(queryClient));
  const rollback = useMutation(rollbackMutation(queryClient));
  const autoDeployPending = usePendingIds();
  const deployPending = usePendingIds();
  const rollbackPending = usePendingIds();

  const viewLogs = (run: Deployment) => ({
    label: 'View logs',
    onClick: () => void navigate(routes.deployment(run.id)),
  });

  /** Runs one request for one environment, marked under way until it settles. */
  const track = async (
    pending: ReturnType<typeof usePendingIds>,
    id: string,
    run: () => Promise<void>,
  ) => {
    pending.add(id);
    try {
      await run();
    } finally {
      pending.remove(id);
    }
  };

  const setAutoDeploy = (environment: Environment, on: boolean) =>
    track(autoDeployPending, environment.id, async () => {
      try {
        await update.mutateAsync({ id: environment.id, changes: { auto_deploy: on } });
        toast(
          on
            ? {
                title: `Auto-deploy enabled for ${environment.name}`,
                description: `Every push to ${environment.branch} now triggers a deployment.`,
                tone: 'success',
              }
            : {
                title: `Auto-deploy disabled for ${environment.name}`,
                description: 'Deployments now have to be triggered by hand.',
                tone: 'neutral',
              },
        );
      } catch (error) {
        toast({
          title: 'Auto-deploy could not be changed',
          description: errorMessage(error),
          tone: 'danger',
        });
      }
    });

  const startDeploy = (environment: Environment) =>
    track(deployPending, environment.id, async () => {
      try {
        const run = await deploy.mutateAsync({
          environmentId: environment.id,
          branch: environment.branch,
        });
        toast({
          title: `Deploying ${environment.name}`,
          description: `${run.branch} @ ${run.short_sha} — ${run.commit_message}`,
          tone: 'info',
          action: viewLogs(run),
        });
      } catch (error) {
        toast({
          title: 'Deploy failed to start',
          description: errorMessage(error),
          tone: 'danger',
        });
      }
    });

  const startRollback = (environment: Environment, candidate: Deployment) =>
    track(rollbackPending, environment.id, async () => {
      try {
        const run = await rollback.mutateAsync(candidate);
        toast({
          title: `Rolling ${environment.name} back`,
          description: `Restoring ${run.short_sha} on ${run.branch}.`,
          tone: 'info',
          action: viewLogs(run),
        });
      } catch (error) {
        toast({ title: 'Rollback failed', description: errorMessage(error), tone: 'danger' });
      }
    });

  return {
    setAutoDeploy,
    startDeploy,
    startRollback,
    autoDeployPending: autoDeployPending.ids,
    deployPending: deployPending.ids,
    rollbackPending: rollbackPending.ids,
  };
}

export type EnvironmentActions = ReturnType<typeof useEnvironmentActions>;
