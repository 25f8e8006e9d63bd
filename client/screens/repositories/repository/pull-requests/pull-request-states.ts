import type { PullRequest } from '@vantor/contract';

export type PullRequestState = 'open' | 'merged' | 'closed' | 'all';

/** Draft pull requests count as open: they are still to be merged. */
export const isOpenPullRequest = (pullRequest: Pick<PullRequest, 'status'>): boolean =>
  pullRequest.status === 'open' || pullRequest.status === 'draft';

export function pullRequestsInState(
  pullRequests: readonly PullRequest[],
  state: PullRequestState,
): PullRequest[] {
  const matching = pullRequests.filter((pullRequest) =>
    state === 'all'
      ? true
      : state === 'open'
        ? isOpenPullRequest(pullRequest)
        : pullRequest.status === state,
  );
  return matching.sort((a, b) => Date.parse(b.updated_at) - Date.parse(a.updated_at) || 0);
}
