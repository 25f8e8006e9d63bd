import type { QueryKey } from '@tanstack/react-query';
import { queryKeys } from '../../../core/query';
import {
  REALTIME_EVENTS,
  topicOf,
  useRealtimeInvalidations,
  type RealtimeEvent,
} from '../../../core/realtime';
import { useWorkspaceStore } from '../../../core/workspace';

/** Issues announce no event of their own; their changes arrive as activity of the organization. */
export function issueKeysOf(event: RealtimeEvent): readonly QueryKey[] {
  if (event.event !== REALTIME_EVENTS.activityCreated) return [];
  return event.payload.target_type === 'issue' ? [queryKeys.issues.all] : [];
}

export function useIssuesLive(): void {
  const organizationId = useWorkspaceStore((state) => state.organizationId);
  useRealtimeInvalidations(
    organizationId ? [topicOf('organization', organizationId)] : [],
    issueKeysOf,
  );
}
