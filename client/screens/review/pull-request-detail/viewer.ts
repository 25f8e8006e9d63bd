import { useAuthStore } from '../../../core/session';
import type { PullRequest } from '@vantor/contract';

/** Whether the signed-in user opened the pull request. */
export function useViewerIsAuthor(pullRequest: Pick<PullRequest, 'author'>): boolean {
  const viewerId = useAuthStore((state) => state.user?.id);
  return viewerId !== undefined && viewerId === pullRequest.author?.id;
}
