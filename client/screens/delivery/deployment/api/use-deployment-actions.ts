import { useMutation, useQueryClient, type QueryClient } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import {
  ApiError,
  cancelDeployment,
  deployEnvironment,
  rollbackDeployment,
} from '../../../../core/api';
import { errorMessage } from '../../../../core/hooks';
import { queryKeys } from '../../../../core/query';
import type { Deployment } from '../../../../core/records';
import { routes } from '../../../../core/routes';
import { useToast } from '../../../../core/toast';

/** The run an action answered; an answer without one is a failure, not a screen for nothing. */
async function answeredRun(answer: Promise<Deployment>): Promise<Deployment> {
  const run: unknown = await answer;
  if (typeof run !== 'object' || run === null || !('id' in run) || typeof run.id !== 'string') {
    throw new ApiError('INTERNAL_ERROR', 'The API answered without a deployment.');
  }
  return run as Deployment;
}

/**
 * Refreshes what a run's action changes: every deployment (the answered run and the shown one
 * among them) and every environment.
 */
function refreshAfterAction(queryClient: QueryClient): Promise<unknown> {
  return Promise.all([
    queryClient.invalidateQueries({ queryKey: queryKeys.deployments.all }),
    queryClient.invalidateQueries({ queryKey: queryKeys.environments.all }),
  ]);
}

/** Shows a run the API just started on its own screen, without waiting for a fetch. */
function useOpenNewRun() {
  const queryClient = useQueryClient();
  const navigate = useNavigate();
  return (run: Deployment) => {
    queryClient.setQueryData(queryKeys.deployments.detail(run.id), run);
    void navigate(routes.deployment(run.id));
  };
}

/** Deploys the shown run's commit of its branch again, and moves to the new run. */
export function useRedeploy(deployment: Deployment, onStarted: () => void) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  const openNewRun = useOpenNewRun();
  return useMutation({
    mutationFn: () =>
      answeredRun(
        deployEnvironment(deployment.environment_id, {
          branch: deployment.branch,
          commit_sha: deployment.commit_sha,
        }),
      ),
    onSuccess: (run) => {
      toast({
        title: 'Deployment started',
        description: `${run.branch} to ${run.environment_name}`,
        tone: 'info',
      });
      onStarted();
      openNewRun(run);
      void refreshAfterAction(queryClient);
    },
    onError: (error) =>
      toast({
        title: 'Could not start the deployment',
        description: errorMessage(error, 'The API rejected the request.'),
        tone: 'danger',
      }),
  });
}

/** Returns the environment to an earlier commit through a new run, and moves to that run. */
export function useRollback(deployment: Deployment, onStarted: () => void) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  const openNewRun = useOpenNewRun();
  return useMutation({
    mutationFn: () => answeredRun(rollbackDeployment(deployment.id)),
    onSuccess: (run) => {
      toast({
        title: 'Rollback started',
        description: `${run.environment_name} is returning to ${run.short_sha}`,
        tone: 'warning',
      });
      onStarted();
      openNewRun(run);
      void refreshAfterAction(queryClient);
    },
    onError: (error) =>
      toast({
        title: 'Rollback failed',
        description: errorMessage(error, 'The API rejected the rollback.'),
        tone: 'danger',
      }),
  });
}

/** Stops the shown run; the screen stays and refreshes. */
export function useCancelDeployment(deployment: Deployment) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  return useMutation({
    mutationFn: () => answeredRun(cancelDeployment(deployment.id)),
    onSuccess: (run) => {
      queryClient.setQueryData(queryKeys.deployments.detail(run.id), run);
      toast({
        title: 'Deployment cancelled',
        description: `${run.branch} to ${run.environment_name}`,
        tone: 'neutral',
      });
      void refreshAfterAction(queryClient);
    },
    onError: (error) =>
      toast({
        title: 'Could not cancel the deployment',
        description: errorMessage(error, 'The run may already have finished.'),
        tone: 'danger',
      }),
  });
}
