import type { QueryKey } from '@tanstack/react-query';
import { queryKeys } from '../../../core/query';
import {
  REALTIME_EVENTS,
  useRealtimeInvalidations,
  type RealtimeEvent,
} from '../../../core/realtime';
import { topicOf } from '@vantor/contract';
import { useWorkspaceStore } from '../../../core/workspace';

/** What a change elsewhere alters on the project cards. */
export function projectCardKeysOf(event: RealtimeEvent): readonly QueryKey[] {
  switch (event.event) {
    case REALTIME_EVENTS.activityCreated:
      return [queryKeys.activities.all];
    case REALTIME_EVENTS.deploymentStarted:
    case REALTIME_EVENTS.deploymentCompleted:
      return [queryKeys.environments.all];
    case REALTIME_EVENTS.pullRequestUpdated:
      return [queryKeys.pullRequests.all];
    default:
      return [];
  }
}

/** Keeps the cards current while the organization changes elsewhere. */
export function useProjectsLive(): void {
  const organizationId = useWorkspaceStore((state) => state.organizationId);
  useRealtimeInvalidations(
    organizationId ? [topicOf('organization', organizationId)] : [],
    projectCardKeysOf,
  );
}
