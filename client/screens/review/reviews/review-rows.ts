import type { ReviewEntry, ReviewQueue, ReviewQueueId } from './review-queues';

/** One line of the virtual list: a queue's header, its empty note, or one of its cards. */
export type ReviewRow =
  | { readonly kind: 'header'; readonly key: string; readonly queue: ReviewQueue }
  | { readonly kind: 'empty'; readonly key: string; readonly queue: ReviewQueue }
  | {
      readonly kind: 'card';
      readonly key: string;
      readonly queueId: ReviewQueueId;
      readonly entry: ReviewEntry;
    };

/** Estimated heights before measuring, by kind of row. */
export const REVIEW_ROW_HEIGHTS: Record<ReviewRow['kind'], number> = {
  header: 56,
  empty: 44,
  card: 88,
};

/** Every queue in order: its header, then its cards or its empty note. */
export function reviewRows(queues: readonly ReviewQueue[]): ReviewRow[] {
  return queues.flatMap((queue): ReviewRow[] => [
    { kind: 'header', key: `header-${queue.id}`, queue },
    ...(queue.entries.length === 0
      ? [{ kind: 'empty' as const, key: `empty-${queue.id}`, queue }]
      : queue.entries.map((entry) => ({
          kind: 'card' as const,
          // A pull request sits in one queue only, so its id is unique across the list.
          key: `card-${entry.pullRequest.id}`,
          queueId: queue.id,
          entry,
        }))),
  ]);
}
