import { mutationOptions, type QueryClient } from '@tanstack/react-query';
import { ApiError, deployEnvironment, rollbackDeployment } from '../api';
import { queryKeys } from './query-keys';
import type { Deployment, Uuid } from '@vantor/contract';

/** The run an action answered; an answer without one is a failure, not a screen for nothing. */
export async function answeredRun(answer: Promise<Deployment>): Promise<Deployment> {
  const run: unknown = await answer;
  if (typeof run !== 'object' || run === null || !('id' in run) || typeof run.id !== 'string') {
    throw new ApiError('INTERNAL_ERROR', 'The API answered without a deployment.');
  }
  return run as Deployment;
}

const isPullRequestRuns = (key: readonly unknown[]) =>
  key[0] === 'pull-requests' && key[2] === 'deployments';

/**
 * What a started, rolled back or cancelled run changes anywhere on screen: every run list and
 * record, the environments and their targets, the activity, and the runs of each pull request.
 */
export function refreshAfterRun(queryClient: QueryClient): Promise<unknown> {
  return Promise.all([
    ...[
      queryKeys.deployments.all,
      queryKeys.environments.all,
      queryKeys.deploymentTargets.all,
      queryKeys.activities.all,
    ].map((queryKey) => queryClient.invalidateQueries({ queryKey })),
    queryClient.invalidateQueries({ predicate: (query) => isPullRequestRuns(query.queryKey) }),
  ]);
}

export interface DeploymentRequest {
  readonly environmentId: Uuid;
  readonly branch: string;
  /** The commit to deploy; the branch's head when absent. */
  readonly commitSha?: string;
}

/** The same commit of the same branch to the same environment, as a new run. */
export const rerunRequest = (run: Deployment): DeploymentRequest => ({
  environmentId: run.environment_id,
  branch: run.branch,
  commitSha: run.commit_sha,
});

/** Names the starts in flight, so that any screen can show which branches are being deployed. */
export const START_DEPLOYMENT = ['start-deployment'] as const;

/**
 * Starts a run; each screen adds its own report of the outcome. Refreshes whether or not the
 * request succeeded, as every write does.
 */
export const startDeploymentMutation = (queryClient: QueryClient) =>
  mutationOptions({
    mutationKey: START_DEPLOYMENT,
    mutationFn: ({ environmentId, branch, commitSha }: DeploymentRequest) =>
      answeredRun(
        deployEnvironment(environmentId, {
          branch,
          ...(commitSha !== undefined && { commit_sha: commitSha }),
        }),
      ),
    onSettled: () => void refreshAfterRun(queryClient),
  });

/** Returns a run's environment to the commit before it, through a new run. */
export const rollbackMutation = (queryClient: QueryClient) =>
  mutationOptions({
    mutationFn: (run: Pick<Deployment, 'id'>) => answeredRun(rollbackDeployment(run.id)),
    onSettled: () => void refreshAfterRun(queryClient),
  });
