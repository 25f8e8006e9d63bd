import { useMutation, useMutationState, useQueryClient } from '@tanstack/react-query';
import { useMemo } from 'react';
import { shortSha } from '../../../../core/format';
import { errorMessage } from '../../../../core/hooks';
import {
  START_DEPLOYMENT,
  startDeploymentMutation,
  type DeploymentRequest,
} from '../../../../core/query';
import { useToast } from '../../../../core/toast';

/** Starts a run from the pull request's deployments, reported by toast. */
export function useRedeployFromPullRequest() {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  return useMutation({
    ...startDeploymentMutation(queryClient),
    onSuccess: (run) =>
      toast({
        title: `Deploying to ${run.environment_name}`,
        description: `${run.branch} · ${shortSha(run.commit_sha)}`,
        tone: 'success',
      }),
    onError: (error) =>
      toast({
        title: 'Deployment failed to start',
        description: errorMessage(error, 'Unexpected error'),
        tone: 'danger',
      }),
  });
}

/** The branches a deployment is starting for, wherever it was started. */
export function useRedeployingBranches(): ReadonlySet<string> {
  const branches = useMutationState({
    filters: { mutationKey: START_DEPLOYMENT, status: 'pending' },
    select: (mutation) => (mutation.state.variables as DeploymentRequest | undefined)?.branch,
  });
  // The hook keeps its answer while the branches stay the same, so the set does too.
  return useMemo(
    () => new Set(branches.filter((branch) => typeof branch === 'string')),
    [branches],
  );
}
