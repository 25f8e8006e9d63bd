import { useMutation, useMutationState, useQueryClient } from '@tanstack/react-query';
import { useMemo } from 'react';
import { deployEnvironment } from '../../../../core/api';
import { shortSha } from '../../../../core/format';
import { errorMessage } from '../../../../core/hooks';
import { queryKeys } from '../../../../core/query';
import type { Deployment, Uuid } from '../../../../core/records';
import { useToast } from '../../../../core/toast';

// Names the redeploys in flight, so that every run of the same branch can show one is running.
const REDEPLOY = ['redeploy'] as const;

/** Deploys a run's commit of its branch to its environment again, from the pull request `id`. */
export function useRedeploy(id: Uuid) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  return useMutation({
    mutationKey: REDEPLOY,
    mutationFn: (run: Deployment) =>
      deployEnvironment(run.environment_id, { branch: run.branch, commit_sha: run.commit_sha }),
    onSuccess: (_answer, run) =>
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
    onSettled: () =>
      Promise.all([
        queryClient.invalidateQueries({ queryKey: queryKeys.pullRequests.deployments(id) }),
        queryClient.invalidateQueries({ queryKey: queryKeys.deployments.all }),
      ]),
  });
}

/** The branches a redeploy is running for, wherever it was started. */
export function useRedeployingBranches(): ReadonlySet<string> {
  const branches = useMutationState({
    filters: { mutationKey: REDEPLOY, status: 'pending' },
    select: (mutation) => (mutation.state.variables as Deployment | undefined)?.branch,
  });
  // The hook keeps its answer while the branches stay the same, so the set does too.
  return useMemo(
    () => new Set(branches.filter((branch) => typeof branch === 'string')),
    [branches],
  );
}
