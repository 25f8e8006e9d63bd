import { hasPermission } from '../auth/permissions';
import { activityOf, displayName } from '../data/present';
import { ACTIVITY_KINDS } from '@vantor/contract';
import type { Platform } from '../domain/platform';
import { ApiFailure } from '../http/api-failure';
import { matchesText, newestFirst, pageOf } from '../http/query';
import { noContent, ok } from '../http/reply';
import { route, type Route } from '../http/router';

export function feedRoutes(platform: Platform): Route[] {
  const { store, access } = platform;

  return [
    route('GET', '/activities', ({ user, query }) => {
      const organizations = access.organizationIdsOf(user.id);
      const organizationId = query.text('organization_id');
      const projectId = query.text('project_id');
      const kinds = query.list('kind', ACTIVITY_KINDS);
      const actor = query.text('actor');
      const q = query.text('q');
      const entries = newestFirst(
        [...organizations]
          .filter((id) => !organizationId || id === organizationId)
          .flatMap((id) => store.activities.in(id))
          .filter((entry) => {
            const who = store.users.get(entry.actor_id);
            return (
              (!projectId || entry.project_id === projectId) &&
              (!kinds || kinds.includes(entry.kind)) &&
              (!actor || who?.login === actor) &&
              matchesText(q, entry.title, entry.subtitle, who?.login, who ? displayName(who) : null)
            );
          }),
      );
      return ok(pageOf(entries, query, (entry) => activityOf(store, entry)));
    }),

    route('GET', '/notifications', ({ user, query }) => {
      const read = query.boolean('read');
      const notifications = newestFirst(
        store.notifications
          .in(user.id)
          .filter((notification) => read === undefined || notification.read === read),
      );
      return ok(pageOf(notifications, query));
    }),

    route('POST', '/notifications/read-all', ({ user }) => {
      for (const notification of store.notifications.in(user.id)) notification.read = true;
      return noContent();
    }),

    route('POST', '/notifications/:id/read', ({ user, params }) => {
      const notification = store.notifications.get(params.id ?? '');
      if (!notification || notification.user_id !== user.id) {
        throw ApiFailure.notFound(`No notification has the id ${params.id}.`);
      }
      notification.read = true;
      return ok(notification);
    }),

    route('GET', '/audit', ({ user, query }) => {
      const organizationId = query.text('organization_id');
      const allowed = [...access.organizationIdsOf(user.id)].filter((id) => {
        const role = access.roleIn(user.id, id);
        return role !== undefined && hasPermission(role, 'organization.manage');
      });
      if (organizationId) {
        access.organization(user, organizationId);
        access.demand(user, organizationId, 'organization.manage');
      }
      const action = query.text('action');
      const q = query.text('q');
      const entries = newestFirst(
        (organizationId ? [organizationId] : allowed)
          .flatMap((id) => store.audit.in(id))
          .filter(
            (entry) =>
              (!action || entry.action === action || entry.action.startsWith(`${action}.`)) &&
              matchesText(
                q,
                entry.actor_login,
                entry.action,
                entry.resource_type,
                entry.resource_id,
              ),
          ),
      );
      return ok(pageOf(entries, query, ({ organization_id: _organization, ...entry }) => entry));
    }),
  ];
}
