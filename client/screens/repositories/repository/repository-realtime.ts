import type { QueryKey } from '@tanstack/react-query';
import { queryKeys } from '../../../core/query';
import { useRealtimeInvalidations, type RealtimeEvent } from '../../../core/realtime';
import { topicOf, type Uuid } from '@vantor/contract';

/** Branches, commits and pull requests of the repository sit under this prefix. */
const partsOf = (id: Uuid): QueryKey => [...queryKeys.repositories.all, id];

/** What an event makes out of date on one repository's page. */
export function repositoryInvalidations(event: RealtimeEvent, id: Uuid): QueryKey[] {
  switch (event.event) {
    case 'activity.created':
      // Branch work, pushes and merges are reported against the repository.
      return event.payload.target_type === 'repository' && event.payload.target_id === id
        ? [partsOf(id), queryKeys.repositories.detail(id)]
        : [];
    case 'pull_request.updated':
      return event.payload.repository_id === id
        ? [partsOf(id), queryKeys.repositories.detail(id)]
        : [];
    case 'deployment.started':
    case 'deployment.completed':
      // A deploying branch shows it, and environments move to the new commit.
      return event.payload.repository_id === id
        ? [queryKeys.repositories.branches(id), queryKeys.environments.all]
        : [];
    default:
      return [];
  }
}

/** Keeps the page current with changes made elsewhere while it is open. */
export function useRepositoryRealtime(id: Uuid, projectId: Uuid | undefined) {
  const topics = [topicOf('repository', id), ...(projectId ? [topicOf('project', projectId)] : [])];
  useRealtimeInvalidations(id ? topics : [], (event) => repositoryInvalidations(event, id));
}
