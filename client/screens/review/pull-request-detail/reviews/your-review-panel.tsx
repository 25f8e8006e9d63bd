import { UserRound } from 'lucide-react';
import { useState } from 'react';
import { displayName, type PullRequest, type Review } from '@vantor/contract';
import { useAuthStore } from '../../../../core/session';
import { ReviewState } from '../../../../core/vocabulary';
import {
  Avatar,
  Button,
  IconCircle,
  Label,
  ReasonTooltip,
  SectionCard,
  Textarea,
} from '../../../../kit';
import { useSubmitReview } from '../api/use-review-mutations';
import { VERDICT_TEXT, verdictBlockReason, VERDICTS } from '../review-verdicts';
import { useViewerIsAuthor } from '../viewer';
import { newestReviewsFirst } from './submitted-reviews-panel';

/** What the viewer should know before submitting. */
export function reviewNote(
  pullRequest: Pick<PullRequest, 'status'>,
  viewerIsAuthor: boolean,
  lastVerdict: Review['state'] | null,
): string {
  if (pullRequest.status === 'merged' || pullRequest.status === 'closed') {
    return `This pull request is ${pullRequest.status}; a review will be recorded but cannot change the outcome.`;
  }
  if (viewerIsAuthor)
    return 'You opened this pull request, so you can comment on it but not approve it.';
  if (lastVerdict !== null) {
    return `You last submitted “${ReviewState.label(lastVerdict) ?? lastVerdict}”. Submitting again replaces that verdict.`;
  }
  return 'Your verdict is recorded against the branch-protection rules of the target branch.';
}

export function YourReviewPanel({
  pullRequest,
  reviews,
}: {
  pullRequest: PullRequest;
  reviews: readonly Review[] | undefined;
}) {
  const viewer = useAuthStore((state) => state.user);
  const viewerIsAuthor = useViewerIsAuthor(pullRequest);
  const lastOwn = newestReviewsFirst(reviews ?? []).find(
    (review) => viewer !== null && review.reviewer?.id === viewer.id,
  );
  return (
    <SectionCard>
      <div className="flex items-start gap-3">
        {viewer ? (
          <Avatar name={displayName(viewer)} src={viewer.avatar_url} size={32} aria-hidden />
        ) : (
          <IconCircle icon={<UserRound />} size="lg" />
        )}
        <div className="flex min-w-0 flex-1 flex-col gap-3">
          <div>
            <h2 className="text-base font-semibold text-fg">Your review</h2>
            <p className="text-sm text-fg-3">
              {reviewNote(pullRequest, viewerIsAuthor, lastOwn?.state ?? null)}
            </p>
          </div>
          <ReviewComposer pullRequest={pullRequest} viewerIsAuthor={viewerIsAuthor} />
        </div>
      </div>
    </SectionCard>
  );
}

function ReviewComposer({
  pullRequest,
  viewerIsAuthor,
}: {
  pullRequest: PullRequest;
  viewerIsAuthor: boolean;
}) {
  const [text, setText] = useState('');
  const submit = useSubmitReview(pullRequest.id);
  const running = submit.isPending ? submit.variables.verdict : null;
  return (
    <div className="flex flex-col gap-2">
      <Label htmlFor="review-composer">Leave a review</Label>
      <Textarea
        id="review-composer"
        rows={4}
        placeholder="Summarise your review. Markdown is supported."
        value={text}
        onChange={(event) => setText(event.target.value)}
      />
      <div className="flex flex-wrap gap-2">
        {VERDICTS.map((verdict) => {
          const reason = verdictBlockReason(verdict, text, { viewerIsAuthor });
          return (
            <ReasonTooltip key={verdict} reason={reason}>
              <Button
                size="sm"
                variant={verdict === 'approved' ? 'primary' : 'secondary'}
                disabled={reason !== null || (running !== null && running !== verdict)}
                loading={running === verdict}
                onClick={() =>
                  submit.mutate({ verdict, body: text }, { onSuccess: () => setText('') })
                }
              >
                {VERDICT_TEXT[verdict].label}
              </Button>
            </ReasonTooltip>
          );
        })}
      </div>
    </div>
  );
}
