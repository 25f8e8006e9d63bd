import type { Uuid } from '@vantor/contract';
import { routes } from '../../../core/routes';

/** The pull request opened on its Files tab, named even though it is the default tab. */
export function filesTabRoute(id: Uuid): string {
  return `${routes.pullRequest(id)}?tab=files`;
}
