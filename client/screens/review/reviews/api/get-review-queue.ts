import { useQuery } from '@tanstack/react-query';
import { pullRequestListQuery } from '../../../../core/query';

/**
 * The first 100 pull requests the user can see; the queues are sorted out of them here. The
 * list screen without filters asks the same, and so shares the answer.
 */
export function useReviewQueueSource() {
  return useQuery(pullRequestListQuery({ per_page: 100 }));
}
