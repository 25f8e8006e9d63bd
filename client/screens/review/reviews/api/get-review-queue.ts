import { queryOptions, useQuery } from '@tanstack/react-query';
import { listPullRequests } from '../../../../core/api';
import { queryKeys } from '../../../../core/query';
import { pageWithItems } from '../../../../core/query/page-with-items';

const params = { per_page: 100 } as const;

/**
 * The first 100 pull requests the user can see; the queues are sorted out of them here. The
 * scope only keys the cache, apart from the list screen's answer to the same request.
 */
export const reviewQueueQueryOptions = () =>
  queryOptions({
    queryKey: queryKeys.pullRequests.list({ ...params, scope: 'reviews' }),
    queryFn: ({ signal }) => pageWithItems(listPullRequests(params, { signal })),
  });

export function useReviewQueueSource() {
  return useQuery(reviewQueueQueryOptions());
}
