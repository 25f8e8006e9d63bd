import { keepPreviousData, queryOptions, useQuery } from '@tanstack/react-query';
import { listPullRequests, type PullRequestParams } from '../../../../core/api';
import { queryKeys } from '../../../../core/query';
import { pageWithItems } from '../../../../core/query/page-with-items';
import type { PullRequestFilters } from '../pull-request-filters';

/** The filters the server applies; the rest are applied to its answer here. */
export function serverParams(
  filters: Pick<PullRequestFilters, 'repositoryId' | 'author' | 'reviewer' | 'q'>,
): PullRequestParams {
  const q = filters.q.trim();
  return {
    ...(filters.repositoryId !== null && { repository_id: filters.repositoryId }),
    ...(filters.author !== null && { author: filters.author }),
    ...(filters.reviewer !== null && { reviewer: filters.reviewer }),
    ...(q !== '' && { q }),
    per_page: 100,
  };
}

export const pullRequestsQueryOptions = (params: PullRequestParams) =>
  queryOptions({
    queryKey: queryKeys.pullRequests.list(params),
    queryFn: ({ signal }) => pageWithItems(listPullRequests(params, { signal })),
    // The last answer stays on screen while another filter loads.
    placeholderData: keepPreviousData,
  });

export function usePullRequests(filters: PullRequestFilters) {
  return useQuery(pullRequestsQueryOptions(serverParams(filters)));
}

/**
 * Every pull request, unfiltered, for the filter choices; `facets` only keys the cache. Its
 * answer is the unfiltered list's, so with no filter set (or both refreshed together) the two
 * share one request.
 */
export const pullRequestFacetsQueryOptions = () =>
  queryOptions({
    queryKey: queryKeys.pullRequests.list({ per_page: 100, facets: true }),
    queryFn: ({ client }) => client.fetchQuery(pullRequestsQueryOptions({ per_page: 100 })),
  });

export function usePullRequestFacetSource() {
  return useQuery(pullRequestFacetsQueryOptions());
}
