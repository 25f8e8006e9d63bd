import { History } from 'lucide-react';
import { displayName, type ActivityEvent, type Review } from '@vantor/contract';
import { Avatar, EmptyState, LoadingState, RelativeTime, SectionCard } from '../../../../kit';
import { Markdown } from '../../../../kit/markdown';
import { EventMark } from '../event-mark';
import { ReviewHeading } from '../review-state';
import { SectionFailure } from '../section-failure';
import { timelineEntries } from '../timeline-entries';

export interface TimelinePanelProps {
  events: {
    data?: readonly ActivityEvent[];
    error: unknown;
    isPending: boolean;
    refetch: () => unknown;
  };
  reviews: { data?: readonly Review[]; error: unknown; isPending: boolean; refetch: () => unknown };
}

/** What happened on the branch, oldest first, with the reviews in their place. */
export function TimelinePanel({ events, reviews }: TimelinePanelProps) {
  let body;
  if (events.data === undefined && events.error) {
    body = (
      <SectionFailure
        title="The timeline could not be loaded"
        error={events.error}
        onRetry={() => void events.refetch()}
      />
    );
  } else if (events.isPending || (reviews.isPending && reviews.data === undefined)) {
    body = <LoadingState variant="list" count={4} label="Loading the timeline…" />;
  } else {
    const entries = timelineEntries(events.data ?? [], reviews.data ?? []);
    body =
      entries.length === 0 ? (
        <EmptyState
          size="sm"
          icon={<History />}
          title="Nothing has happened yet"
          description="Pushes, reviews, checks and deployments all land here."
        />
      ) : (
        <ol className="relative flex flex-col gap-3 before:absolute before:top-3 before:bottom-3 before:left-[11px] before:w-px before:bg-line">
          {entries.map((entry) => (
            <li key={entry.key} className="relative flex gap-3">
              <span className="flex size-6 shrink-0 items-center justify-center bg-surface">
                {entry.kind === 'event' ? (
                  <EventMark event={entry.event} />
                ) : (
                  <Avatar
                    name={displayName(entry.review.reviewer)}
                    src={entry.review.reviewer.avatar_url}
                    size={24}
                  />
                )}
              </span>
              {entry.kind === 'event' ? (
                <EventText event={entry.event} />
              ) : (
                <ReviewText review={entry.review} />
              )}
            </li>
          ))}
        </ol>
      );
  }
  return <SectionCard title="Timeline">{body}</SectionCard>;
}

function EventText({ event }: { event: ActivityEvent }) {
  return (
    <div className="flex min-w-0 flex-1 flex-col pt-0.5">
      <div className="flex items-baseline gap-2">
        <span className="min-w-0 flex-1 text-base text-fg">{event.title}</span>
        <RelativeTime value={event.created_at} className="shrink-0 text-sm text-fg-muted" />
      </div>
      {event.subtitle && <span className="text-sm text-fg-3">{event.subtitle}</span>}
    </div>
  );
}

function ReviewText({ review }: { review: Review }) {
  const body = review.body ?? '';
  return (
    <div className="flex min-w-0 flex-1 flex-col gap-1.5 pt-0.5">
      <ReviewHeading review={review} />
      {body.trim() !== '' && (
        <Markdown source={body} className="rounded-md border border-line-subtle px-3 py-2" />
      )}
    </div>
  );
}
