import type { ActivityEvent } from '@vantor/contract';
import { routes } from './routes';

/** Where an activity leads, or null for a target this client has no screen for. */
export function activityTarget(
  event: Pick<ActivityEvent, 'target_type' | 'target_id'>,
): string | null {
  const id = event.target_id;
  if (!id) return null;
  switch (event.target_type) {
    case 'pull_request':
      return routes.pullRequest(id);
    case 'deployment':
      return routes.deployment(id);
    case 'repository':
      return routes.repository(id);
    case 'environment':
      return routes.environments();
    case 'issue':
      return routes.issues();
    default:
      return null;
  }
}
