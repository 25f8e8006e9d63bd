import type { PullRequest } from '@vantor/contract';
import { useReviews, useThreads } from '../api/get-pull-request-parts';
import { ConversationsPanel } from './conversations-panel';
import { ReviewersPanel } from './reviewers-panel';
import { SubmittedReviewsPanel } from './submitted-reviews-panel';
import { YourReviewPanel } from './your-review-panel';

export function ReviewsTab({
  pullRequest,
  onRequestReview,
}: {
  pullRequest: PullRequest;
  onRequestReview: () => void;
}) {
  const reviews = useReviews(pullRequest.id);
  const threads = useThreads(pullRequest.id);
  return (
    <div className="flex max-w-[900px] flex-col gap-4">
      <ReviewersPanel pullRequest={pullRequest} onRequestReview={onRequestReview} />
      <SubmittedReviewsPanel reviews={reviews} />
      <ConversationsPanel threads={threads} />
      <YourReviewPanel pullRequest={pullRequest} reviews={reviews.data} />
    </div>
  );
}
