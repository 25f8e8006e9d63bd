import { memo } from 'react';
import { Link } from 'react-router';
import { activityTarget } from '../../../core/activity-target';
import { displayName, type ActivityEvent } from '@vantor/contract';
import { ActivityKind } from '../../../core/vocabulary';
import {
  activityKindStyle,
  Avatar,
  cx,
  focusRing,
  IconCircle,
  RelativeTime,
  StatusDot,
} from '../../../kit';

export interface FeedEntryRowProps {
  activity: ActivityEvent;
  /** The day's last entry: the timeline stops at its icon. */
  last: boolean;
  arrived: boolean;
}

/** One activity on the timeline; a link when the client has a screen for what it concerns. */
export const FeedEntryRow = memo(function FeedEntryRow({
  activity,
  last,
  arrived,
}: FeedEntryRowProps) {
  const style = activityKindStyle(activity.kind);
  const Icon = style.icon;
  const to = activityTarget(activity);
  const actor = activity.actor ? displayName(activity.actor) : 'Someone';
  const content = (
    <>
      <span aria-hidden className="relative flex w-6 shrink-0 justify-center self-stretch">
        <span
          className={cx(
            'absolute top-0 left-1/2 w-px -translate-x-1/2 bg-line',
            last ? 'h-1/2' : 'bottom-0',
          )}
        />
        <IconCircle
          icon={<Icon />}
          tone={style.tone}
          size="md"
          className="relative z-10 self-center ring-4 ring-surface"
        />
      </span>
      <Avatar name={actor} src={activity.actor?.avatar_url} size={20} />
      <span className="flex min-w-0 flex-1 flex-col">
        <span className="truncate text-base text-fg">
          <span className="sr-only">{ActivityKind.label(activity.kind) ?? activity.kind}: </span>
          {activity.title}
        </span>
        {activity.subtitle !== null && activity.subtitle !== undefined && (
          <span className="truncate text-sm text-fg-3">{activity.subtitle}</span>
        )}
      </span>
      {arrived && <StatusDot tone="accent" pulse label="Just arrived" />}
      <RelativeTime value={activity.created_at} className="shrink-0 text-sm text-fg-3" />
    </>
  );
  const rowClass = cx(
    'flex h-14 items-center gap-3 px-4 transition-colors duration-[1200ms] ease-out',
    arrived && 'bg-accent-subtle',
  );
  return to ? (
    <Link to={to} className={cx(rowClass, 'hover:bg-surface-2/60', focusRing)}>
      {content}
    </Link>
  ) : (
    <div className={rowClass}>{content}</div>
  );
});
