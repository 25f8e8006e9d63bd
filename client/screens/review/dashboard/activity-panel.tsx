import { Activity } from 'lucide-react';
import { Link } from 'react-router';
import type { ActivityEvent } from '@vantor/contract';
import { activityTarget } from '../../../core/activity-target';
import { routes } from '../../../core/routes';
import { ActivityKind } from '../../../core/vocabulary';
import {
  activityKindStyle,
  Avatar,
  cx,
  focusRing,
  iconCircleClass,
  PanelLink,
  RelativeTime,
  Skeleton,
} from '../../../kit';
import { DashboardSection, type PanelState } from './dashboard-section';

export const ACTIVITY_ROWS = 8;

function ActivityRow({ event }: { event: ActivityEvent }) {
  const style = activityKindStyle(event.kind);
  const Icon = style.icon;
  const to = activityTarget(event);
  const actor = event.actor?.name || event.actor?.login || 'Someone';
  return (
    <li className="flex items-start gap-3 px-3.5 py-2.5">
      <span className="relative shrink-0">
        <Avatar name={actor} src={event.actor?.avatar_url} size={28} />
        <span
          role="img"
          aria-label={ActivityKind.label(event.kind) ?? event.kind}
          className={cx(
            'absolute -right-1 -bottom-1 flex size-4 items-center justify-center rounded-full ring-2 ring-surface',
            iconCircleClass(style.tone),
          )}
        >
          <Icon aria-hidden className="size-2.5" />
        </span>
      </span>
      <div className="min-w-0 flex-1">
        {to ? (
          <Link
            to={to}
            className={cx('block truncate rounded-sm text-base text-fg hover:underline', focusRing)}
          >
            {event.title}
          </Link>
        ) : (
          <p className="truncate text-base text-fg">{event.title}</p>
        )}
        {event.subtitle && <p className="truncate text-sm text-fg-3">{event.subtitle}</p>}
      </div>
      <RelativeTime value={event.created_at} className="shrink-0 text-sm text-fg-3" />
    </li>
  );
}

export function ActivityPanel({
  events,
  state,
}: {
  events: readonly ActivityEvent[];
  state: PanelState;
}) {
  return (
    <DashboardSection
      title="Recent activity"
      index={7}
      state={state}
      errorTitle="The activity feed could not be loaded"
      isEmpty={events.length === 0}
      actions={<PanelLink to={routes.activity()}>View all activity</PanelLink>}
      skeleton={[0, 1, 2, 3, 4].map((index) => (
        <div key={index} className="flex items-center gap-3 px-3.5 py-2.5">
          <Skeleton shape="circle" className="size-7" />
          <Skeleton style={{ width: 280 - index * 24 }} className="max-w-full" />
        </div>
      ))}
      empty={{
        icon: <Activity />,
        title: 'No activity yet',
        description: 'Pushes, reviews, checks and deployments all show up here as they happen.',
      }}
    >
      <ul aria-live="polite" aria-label="Recent activity">
        {events.slice(0, ACTIVITY_ROWS).map((event) => (
          <ActivityRow key={event.id} event={event} />
        ))}
      </ul>
    </DashboardSection>
  );
}
