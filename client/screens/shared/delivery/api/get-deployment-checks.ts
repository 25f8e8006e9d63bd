import { useQuery } from '@tanstack/react-query';
import { checksQuery, pullRequestListQuery } from '../../../../core/query';
import type { CheckRun, Deployment, PullRequest } from '@vantor/contract';

/** The pull request a run came from: same number, same repository. */
export function pullRequestOfRun(
  pullRequests: readonly PullRequest[],
  deployment: Pick<Deployment, 'pull_request_number' | 'repository_id'>,
): PullRequest | null {
  if (deployment.pull_request_number === null) return null;
  return (
    pullRequests.find(
      (pullRequest) =>
        pullRequest.number === deployment.pull_request_number &&
        pullRequest.repository_id === deployment.repository_id,
    ) ?? null
  );
}

export interface DeploymentChecks {
  /** Null until known. */
  readonly checks: readonly CheckRun[] | null;
  readonly pullRequest: PullRequest | null;
  readonly pending: boolean;
  readonly error: unknown;
  readonly retry: () => void;
}

/**
 * The CI checks of the pull request a run came from, looked up among the first 100 pull
 * requests of its repository; nothing is asked for while the checks are not shown.
 */
export function useDeploymentChecks(deployment: Deployment, shown: boolean): DeploymentChecks {
  const hasNumber = deployment.pull_request_number !== null;
  const lookup = useQuery({
    ...pullRequestListQuery({ repository_id: deployment.repository_id, per_page: 100 }),
    staleTime: 60_000,
    enabled: shown && hasNumber,
  });
  const pullRequest = lookup.data ? pullRequestOfRun(lookup.data.items, deployment) : null;
  const checks = useQuery({
    ...checksQuery(pullRequest?.id ?? ''),
    enabled: shown && pullRequest !== null,
  });
  return {
    checks: pullRequest === null ? (lookup.data ? [] : null) : (checks.data ?? null),
    pullRequest,
    pending: shown && hasNumber && (lookup.isPending || (pullRequest !== null && checks.isPending)),
    error: lookup.error ?? checks.error,
    retry: () => {
      void lookup.refetch();
      if (pullRequest !== null) void checks.refetch();
    },
  };
}
