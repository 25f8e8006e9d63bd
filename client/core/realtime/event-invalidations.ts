import type { QueryKey } from '@tanstack/react-query';
import { queryKeys } from '../query/query-keys';
import type { RealtimeEvent } from './realtime-events';

/** The cached data an event makes out of date; screens showing it then fetch it again. */
export function invalidatedKeys(event: RealtimeEvent): QueryKey[] {
  switch (event.event) {
    case 'deployment.started':
    case 'deployment.progress': {
      const id =
        event.event === 'deployment.progress' ? event.payload.deployment_id : event.payload.id;
      return [queryKeys.deployments.detail(id), queryKeys.deployments.all];
    }
    case 'deployment.completed':
      return [
        queryKeys.deployments.detail(event.payload.id),
        queryKeys.deployments.all,
        queryKeys.environments.all,
        queryKeys.activities.all,
      ];
    case 'deployment.log':
      return [queryKeys.deployments.logs(event.payload.deployment_id)];
    case 'review.created':
    case 'review.updated':
      return [
        queryKeys.pullRequests.reviews(event.payload.pull_request_id),
        queryKeys.pullRequests.detail(event.payload.pull_request_id),
      ];
    case 'pull_request.updated':
      return [queryKeys.pullRequests.detail(event.payload.id), queryKeys.pullRequests.all];
    case 'ci.started':
    case 'ci.completed':
      return [queryKeys.pullRequests.checks(event.payload.pull_request_id)];
    case 'activity.created':
      return [queryKeys.activities.all];
    case 'notification.created':
      return [];
  }
}
