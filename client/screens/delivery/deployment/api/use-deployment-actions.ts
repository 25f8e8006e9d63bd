import { useMutation, useQueryClient } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import { cancelDeployment } from '../../../../core/api';
import { errorMessage } from '../../../../core/hooks';
import {
  answeredRun,
  queryKeys,
  refreshAfterRun,
  rollbackMutation,
  startDeploymentMutation,
} from '../../../../core/query';
import type { Deployment } from '@vantor/contract';
import { routes } from '../../../../core/routes';
import { useToast } from '../../../../core/toast';

/** Shows a run the API just started on its own screen, without waiting for a fetch. */
function useOpenNewRun() {
  const queryClient = useQueryClient();
  const navigate = useNavigate();
  return (run: Deployment) => {
    queryClient.setQueryData(queryKeys.deployments.detail(run.id), run);
    void navigate(routes.deployment(run.id));
  };
}

/** Deploys a run's commit of its branch again, and moves to the new run. */
export function useRedeployRun(onStarted: () => void) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  const openNewRun = useOpenNewRun();
  return useMutation({
    ...startDeploymentMutation(queryClient),
    onSuccess: (run) => {
      toast({
        title: 'Deployment started',
        description: `${run.branch} to ${run.environment_name}`,
        tone: 'info',
      });
      onStarted();
      openNewRun(run);
    },
    onError: (error) =>
      toast({
        title: 'Could not start the deployment',
        description: errorMessage(error, 'The API rejected the request.'),
        tone: 'danger',
      }),
  });
}

/** Returns a run's environment to an earlier commit through a new run, and moves to that run. */
export function useRollback(onStarted: () => void) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  const openNewRun = useOpenNewRun();
  return useMutation({
    ...rollbackMutation(queryClient),
    onSuccess: (run) => {
      toast({
        title: 'Rollback started',
        description: `${run.environment_name} is returning to ${run.short_sha}`,
        tone: 'warning',
      });
      onStarted();
      openNewRun(run);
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
    },
    onError: (error) =>
      toast({
        title: 'Could not cancel the deployment',
        description: errorMessage(error, 'The run may already have finished.'),
        tone: 'danger',
      }),
    onSettled: () => void refreshAfterRun(queryClient),
  });
}
