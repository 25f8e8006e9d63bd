import type { QueryKey } from '@tanstack/react-query';
import { queryKeys } from '../../../core/query';
import { useRealtimeInvalidations, type RealtimeEvent } from '../../../core/realtime';
import { topicOf } from '@vantor/contract';

/** What each event of the project makes stale on the dashboard. */
export function dashboardKeysOf(event: Pick<RealtimeEvent, 'event'>): readonly QueryKey[] {
  switch (event.event) {
    case 'activity.created':
      return [queryKeys.activities.all];
    case 'deployment.started':
    case 'deployment.completed':
      return [queryKeys.deployments.all, queryKeys.environments.all, queryKeys.activities.all];
    case 'pull_request.updated':
    case 'review.created':
    case 'review.updated':
    case 'ci.completed':
      return [queryKeys.pullRequests.all];
    case 'notification.created':
      return [queryKeys.notifications.all];
    default:
      return [];
  }
}

export function useDashboardRealtime(projectId: string | null): void {
  useRealtimeInvalidations(projectId ? [topicOf('project', projectId)] : [], dashboardKeysOf);
}
