import { queryOptions, useQuery } from '@tanstack/react-query';
import {
  ApiError,
  getTimeline,
  listPullRequestCommits,
  listPullRequestDeployments,
  listReviews,
  listThreads,
} from '../../../../core/api';
import { checksQuery, queryKeys } from '../../../../core/query';
import type { Uuid } from '@vantor/contract';
import { PULL_REQUEST_FRESH_MS } from './get-pull-request';

/** A sub-resource answers a plain array; anything else fails here, where the view can show it. */
async function listOf<T>(answer: Promise<T[]>): Promise<readonly T[]> {
  const value: unknown = await answer;
  if (!Array.isArray(value)) {
    throw new ApiError('INTERNAL_ERROR', 'The API answered a list request without a list.');
  }
  return value as T[];
}

export const reviewsQueryOptions = (id: Uuid) =>
  queryOptions({
    queryKey: queryKeys.pullRequests.reviews(id),
    queryFn: ({ signal }) => listOf(listReviews(id, { signal })),
    staleTime: PULL_REQUEST_FRESH_MS,
    enabled: id !== '',
  });

export const threadsQueryOptions = (id: Uuid) =>
  queryOptions({
    queryKey: queryKeys.pullRequests.threads(id),
    queryFn: ({ signal }) => listOf(listThreads(id, { signal })),
    staleTime: PULL_REQUEST_FRESH_MS,
    enabled: id !== '',
  });

export const timelineQueryOptions = (id: Uuid) =>
  queryOptions({
    queryKey: queryKeys.pullRequests.timeline(id),
    queryFn: ({ signal }) => listOf(getTimeline(id, { signal })),
    staleTime: PULL_REQUEST_FRESH_MS,
    enabled: id !== '',
  });

export const pullRequestDeploymentsQueryOptions = (id: Uuid) =>
  queryOptions({
    queryKey: queryKeys.pullRequests.deployments(id),
    queryFn: ({ signal }) => listOf(listPullRequestDeployments(id, { signal })),
    staleTime: PULL_REQUEST_FRESH_MS,
    enabled: id !== '',
  });

export const commitsQueryOptions = (id: Uuid) =>
  queryOptions({
    queryKey: queryKeys.pullRequests.commits(id),
    queryFn: ({ signal }) => listOf(listPullRequestCommits(id, { signal })),
    staleTime: PULL_REQUEST_FRESH_MS,
    enabled: id !== '',
  });

export const checksQueryOptions = (id: Uuid) =>
  queryOptions({ ...checksQuery(id), staleTime: PULL_REQUEST_FRESH_MS, enabled: id !== '' });

export const useReviews = (id: Uuid) => useQuery(reviewsQueryOptions(id));
export const useCommits = (id: Uuid) => useQuery(commitsQueryOptions(id));
export const useChecks = (id: Uuid) => useQuery(checksQueryOptions(id));
export const useThreads = (id: Uuid) => useQuery(threadsQueryOptions(id));
export const useTimeline = (id: Uuid) => useQuery(timelineQueryOptions(id));

/** Asked for once the pull request itself has arrived. */
export function usePullRequestDeployments(id: Uuid, pullRequestLoaded: boolean) {
  const options = pullRequestDeploymentsQueryOptions(id);
  return useQuery({ ...options, enabled: options.enabled !== false && pullRequestLoaded });
}
