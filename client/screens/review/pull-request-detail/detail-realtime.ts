import type { QueryKey } from '@tanstack/react-query';
import { queryKeys } from '../../../core/query';
import { useRealtimeInvalidations, type RealtimeEvent } from '../../../core/realtime';
import { topicOf, type Uuid } from '@vantor/contract';

/** What an event on the pull request's topic makes out of date on this page. */
export function detailInvalidations(event: RealtimeEvent, id: Uuid): QueryKey[] {
  const keys = queryKeys.pullRequests;
  switch (event.event) {
    case 'pull_request.updated':
      return event.payload.id === id ? [keys.detail(id)] : [];
    case 'review.created':
    case 'review.updated':
      return event.payload.pull_request_id === id
        ? [keys.reviews(id), keys.threads(id), keys.detail(id)]
        : [];
    case 'ci.started':
    case 'ci.completed':
      return event.payload.pull_request_id === id ? [keys.checks(id), keys.detail(id)] : [];
    case 'deployment.started':
    case 'deployment.completed':
      return [keys.deployments(id), queryKeys.deployments.all];
    case 'deployment.progress':
      return [keys.deployments(id)];
    case 'activity.created':
      return [keys.timeline(id)];
    default:
      return [];
  }
}

/** Keeps the page current with changes made elsewhere while it is open. */
export function useDetailRealtime(id: Uuid) {
  useRealtimeInvalidations(id ? [topicOf('pull_request', id)] : [], (event) =>
    detailInvalidations(event, id),
  );
}
