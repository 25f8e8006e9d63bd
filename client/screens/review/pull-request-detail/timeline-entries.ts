import type { ActivityEvent, Review } from '@vantor/contract';
import { timeOf } from '../../shared/pull-requests/pull-request-parts';

export type TimelineEntry =
  | { readonly kind: 'event'; readonly key: string; readonly event: ActivityEvent }
  | { readonly kind: 'review'; readonly key: string; readonly review: Review };

/** Events and submitted reviews in one list, oldest first. */
export function timelineEntries(
  events: readonly ActivityEvent[],
  reviews: readonly Review[],
): TimelineEntry[] {
  const entries = [
    ...events.map((event) => ({
      entry: { kind: 'event', key: `activity-${event.id}`, event } as const,
      time: timeOf(event.created_at),
    })),
    ...reviews.map((review) => ({
      entry: { kind: 'review', key: `review-${review.id}`, review } as const,
      time: timeOf(review.submitted_at),
    })),
  ];
  return entries.sort((a, b) => a.time - b.time || 0).map(({ entry }) => entry);
}
