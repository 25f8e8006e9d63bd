import { queryOptions, useQuery, type QueryClient } from '@tanstack/react-query';
import { getPullRequest } from '../../../../core/api';
import { queryKeys } from '../../../../core/query';
import type { Uuid } from '@vantor/contract';

/** How long the pull request and its sub-resources stay fresh. */
export const PULL_REQUEST_FRESH_MS = 15_000;
/** How long the records around it (project, repository, branches, people) stay fresh. */
export const CONTEXT_FRESH_MS = 60_000;

export const pullRequestQueryOptions = (id: Uuid) =>
  queryOptions({
    queryKey: queryKeys.pullRequests.detail(id),
    queryFn: ({ signal }) => getPullRequest(id, { signal }),
    staleTime: PULL_REQUEST_FRESH_MS,
    enabled: id !== '',
  });

export function usePullRequest(id: Uuid) {
  return useQuery(pullRequestQueryOptions(id));
}

/**
 * Fetches the pull request and everything under it again. Every pull request key starts with
 * the kind, so the kind's key reaches the record, its sub-resources and the lists.
 */
export function refreshPullRequest(queryClient: QueryClient): Promise<void> {
  return queryClient.invalidateQueries({ queryKey: queryKeys.pullRequests.all });
}
