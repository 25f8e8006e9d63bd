import { MessageSquareText } from 'lucide-react';
import { formatCount } from '../../../../core/format';
import { displayName, type Review } from '@vantor/contract';
import { Avatar, EmptyState, LoadingState, SectionCard } from '../../../../kit';
import { Markdown } from '../../../../kit/markdown';
import { timeOf } from '../../../shared/pull-requests/pull-request-parts';
import { ReviewHeading } from '../review-state';
import { SectionFailure } from '../section-failure';

export interface ReviewsSource {
  data?: readonly Review[];
  error: unknown;
  isPending: boolean;
  refetch: () => unknown;
}

/** Newest first. */
export function newestReviewsFirst(reviews: readonly Review[]): Review[] {
  return [...reviews].sort((a, b) => timeOf(b.submitted_at) - timeOf(a.submitted_at) || 0);
}

export function SubmittedReviewsPanel({ reviews }: { reviews: ReviewsSource }) {
  let body;
  if (reviews.data === undefined && reviews.error) {
    body = (
      <SectionFailure
        title="Reviews could not be loaded"
        error={reviews.error}
        onRetry={() => void reviews.refetch()}
      />
    );
  } else if (reviews.data === undefined) {
    body = <LoadingState variant="rows" count={2} rowHeight={64} label="Loading reviews…" />;
  } else if (reviews.data.length === 0) {
    body = (
      <EmptyState
        size="sm"
        icon={<MessageSquareText />}
        title="No reviews yet"
        description="Verdicts appear here as soon as a reviewer submits one."
      />
    );
  } else {
    body = (
      <ul className="flex flex-col divide-y divide-line-subtle">
        {newestReviewsFirst(reviews.data).map((review) => {
          const text = review.body ?? '';
          return (
            <li key={review.id} className="flex gap-2.5 px-3.5 py-3">
              <Avatar
                name={displayName(review.reviewer)}
                src={review.reviewer.avatar_url}
                size={28}
                aria-hidden
              />
              <div className="flex min-w-0 flex-1 flex-col gap-1.5">
                <ReviewHeading review={review} />
                {text.trim() === '' ? (
                  <p className="text-sm text-fg-3 italic">No summary was written.</p>
                ) : (
                  <Markdown source={text} />
                )}
              </div>
            </li>
          );
        })}
      </ul>
    );
  }
  return (
    <SectionCard
      title="Submitted reviews"
      flush
      actions={
        reviews.data && (
          <span className="text-sm text-fg-3 tabular-nums">{formatCount(reviews.data.length)}</span>
        )
      }
    >
      {body}
    </SectionCard>
  );
}
