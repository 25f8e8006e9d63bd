import type { QueryKey } from '@tanstack/react-query';
import { queryKeys } from '../../../core/query';
import {
  REALTIME_EVENTS,
  useRealtimeInvalidations,
  type RealtimeEvent,
} from '../../../core/realtime';
import { topicOf } from '@vantor/contract';
import { useAuthStore } from '../../../core/session';
import { issueCommentsKey } from './api/get-issues';

const ISSUE_LINK = /^\/issues\?(?:.*&)?issue=([^&#]+)/;

/**
 * Issues announce no event of their own; a comment elsewhere reaches this user as a notification
 * linking to the issue, which refreshes the list and that issue's thread.
 */
export function issueKeysOf(event: RealtimeEvent): readonly QueryKey[] {
  if (event.event !== REALTIME_EVENTS.notificationCreated) return [];
  const link = event.payload.link ?? '';
  const match = ISSUE_LINK.exec(link);
  if (!match) return link.startsWith('/issues') ? [queryKeys.issues.all] : [];
  try {
    return [queryKeys.issues.all, issueCommentsKey(decodeURIComponent(match[1] ?? ''))];
  } catch {
    // A damaged address still tells that some issue changed.
    return [queryKeys.issues.all];
  }
}

export function useIssuesLive(): void {
  const userId = useAuthStore((state) => state.user?.id ?? null);
  useRealtimeInvalidations(userId ? [topicOf('user', userId)] : [], issueKeysOf);
}
