import { keepPreviousData, useQuery } from '@tanstack/react-query';
import type { PullRequestParams } from '../../../../core/api';
import { pullRequestListQuery } from '../../../../core/query';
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

export function usePullRequests(filters: PullRequestFilters) {
  return useQuery({
    ...pullRequestListQuery(serverParams(filters)),
    // The last answer stays on screen while another filter loads.
    placeholderData: keepPreviousData,
  });
}

/** Every pull request, unfiltered, for the filter choices: the list's own answer with no filter. */
export function usePullRequestFacetSource() {
  return useQuery(pullRequestListQuery({ per_page: 100 }));
}
