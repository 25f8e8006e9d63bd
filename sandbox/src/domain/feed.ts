// The traces an action leaves: an activity entry, notifications for the people it concerns,
// and an audit entry for privileged changes; each new entry is pushed to the realtime channel.
import { randomUUID } from 'node:crypto';
import { activityOf } from '../data/present';
import { type ActivityKind, type NotificationKind, topicOf } from '@vantor/contract';
import type { User } from '../data/records';
import type { ActivityRow, NotificationRow } from '../data/rows';
import type { Store } from '../data/store';
import type { EventBus } from './events';

/** Who does something, and from where (kept in the audit log). */
export interface Actor {
  user: User;
  ip: string;
  userAgent: string;
}

export interface ActivityInput {
  organizationId: string;
  projectId: string | null;
  kind: ActivityKind;
  actorId: string;
  title: string;
  subtitle?: string | null;
  targetType: string;
  targetId: string | null;
}

export class Feed {
  constructor(
    private readonly store: Store,
    private readonly events: EventBus,
    private readonly now: () => Date,
  ) {}

  activity(input: ActivityInput): ActivityRow {
    const row = this.store.activities.insert({
      id: randomUUID(),
      organization_id: input.organizationId,
      project_id: input.projectId,
      kind: input.kind,
      actor_id: input.actorId,
      title: input.title,
      subtitle: input.subtitle ?? null,
      target_type: input.targetType,
      target_id: input.targetId,
      created_at: this.now().toISOString(),
    });
    const topics = [topicOf('organization', input.organizationId)];
    if (input.projectId) topics.push(topicOf('project', input.projectId));
    if (input.targetId && input.targetType === 'pull_request') {
      topics.push(topicOf('pull_request', input.targetId));
    }
    this.events.publish({
      event: 'activity.created',
      payload: activityOf(this.store, row),
      ts: row.created_at,
      topics,
    });
    return row;
  }

  /** Tells one person; nobody is notified of their own action. */
  notify(
    userId: string,
    actorId: string | null,
    notice: { kind: NotificationKind; title: string; body: string; link: string | null },
  ): NotificationRow | undefined {
    if (userId === actorId) return undefined;
    const row = this.store.notifications.insert({
      id: randomUUID(),
      user_id: userId,
      kind: notice.kind,
      title: notice.title,
      body: notice.body,
      link: notice.link,
      read: false,
      created_at: this.now().toISOString(),
    });
    this.events.publish({
      event: 'notification.created',
      payload: { ...row },
      ts: row.created_at,
      topics: [topicOf('user', userId)],
      userId,
    });
    return row;
  }

  /** Notifies everyone named with an at-sign in a text, when they are members of the organization. */
  mentions(
    text: string,
    organizationId: string,
    actorId: string,
    notice: { title: string; link: string | null },
  ): void {
    const logins = new Set([...text.matchAll(/(?:^|\s)@([\w-]+)/g)].map((match) => match[1]));
    for (const login of logins) {
      const user = this.store.users.find((candidate) => candidate.login === login);
      const member = user
        ? this.store.memberships.in(organizationId).some((m) => m.user_id === user.id)
        : false;
      if (user && member) {
        this.notify(user.id, actorId, {
          kind: 'mention',
          title: notice.title,
          body: text.length > 140 ? `${text.slice(0, 139)}…` : text,
          link: notice.link,
        });
      }
    }
  }

  audit(
    organizationId: string,
    actor: Actor,
    action: string,
    resource: { type: string; id: string },
  ): void {
    this.store.audit.insert({
      id: randomUUID(),
      organization_id: organizationId,
      actor_login: actor.user.login,
      action,
      resource_type: resource.type,
      resource_id: resource.id,
      ip: actor.ip,
      user_agent: actor.userAgent.slice(0, 200),
      created_at: this.now().toISOString(),
    });
  }
}
