import { useMutation, useQueryClient } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import {
  createBranch,
  createPullRequest,
  updatePullRequest,
  type NewPullRequest,
} from '../../../../core/api';
import { errorMessage } from '../../../../core/hooks';
import { queryKeys, startDeploymentMutation } from '../../../../core/query';
import type { Environment, PullRequest } from '@vantor/contract';
import { routes } from '../../../../core/routes';
import { useToast } from '../../../../core/toast';
import { PullRequestStatus } from '../../../../core/vocabulary';
import { workspaceStore } from '../../../../core/workspace';

/** A row menu's status change, reported by toast. */
export function useDashboardStatusChange() {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  return useMutation({
    mutationFn: ({
      pullRequest,
      status,
    }: {
      pullRequest: PullRequest;
      status: PullRequestStatus;
    }) => updatePullRequest(pullRequest.id, { status }),
    onSuccess: (_answer, { pullRequest, status }) => {
      void queryClient.invalidateQueries({ queryKey: queryKeys.pullRequests.all });
      void queryClient.invalidateQueries({ queryKey: queryKeys.activities.all });
      toast({
        title: `#${pullRequest.number} is now ${PullRequestStatus.label(status).toLowerCase()}`,
        description: pullRequest.title,
        tone: 'success',
      });
    },
    onError: (error) =>
      toast({
        title: 'The pull request could not be updated',
        description: errorMessage(error, 'An unexpected error interrupted the request.'),
        tone: 'danger',
      }),
  });
}

/** Starts a run of the branch; the toast offers the run itself. */
export function useQuickDeploy(onDone: () => void) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  const navigate = useNavigate();
  const start = useMutation(startDeploymentMutation(queryClient));
  const deploy = (environment: Environment, branch: string) =>
    start.mutate(
      { environmentId: environment.id, branch },
      {
        onSuccess: (run) => {
          toast({
            title: `Deploying ${branch} to ${run.environment_name || environment.name}`,
            description: `Commit ${run.short_sha}`,
            tone: 'info',
            action: { label: 'View', onClick: () => void navigate(routes.deployment(run.id)) },
          });
          onDone();
        },
      },
    );
  return { deploy, isPending: start.isPending, error: start.error };
}

/** Opens a pull request in the repository and goes to it. */
export function useQuickPullRequest(repositoryId: string, onDone: () => void) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  const navigate = useNavigate();
  return useMutation({
    mutationFn: (body: NewPullRequest) => createPullRequest(repositoryId, body),
    onSuccess: (created) => {
      void queryClient.invalidateQueries({ queryKey: queryKeys.pullRequests.all });
      void queryClient.invalidateQueries({ queryKey: queryKeys.activities.all });
      toast({ title: `#${created.number} opened`, description: created.title, tone: 'success' });
      onDone();
      void navigate(routes.pullRequest(created.id));
    },
  });
}

/** Creates a branch and makes it the workspace's branch. */
export function useQuickBranch(repositoryId: string, onDone: () => void) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  return useMutation({
    mutationFn: (body: { name: string; from: string }) => createBranch(repositoryId, body),
    onSuccess: (_branch, { name, from }) => {
      // Without parameters the key covers every branch list of the repository.
      void queryClient.invalidateQueries({
        queryKey: queryKeys.repositories.branches(repositoryId),
      });
      void queryClient.invalidateQueries({ queryKey: queryKeys.activities.all });
      workspaceStore.getState().selectBranch(name);
      toast({ title: `Branch ${name} created`, description: `From ${from}`, tone: 'success' });
      onDone();
    },
  });
}
