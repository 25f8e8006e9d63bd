import { UserPlus, Users } from 'lucide-react';
import { displayName, type PullRequest } from '@vantor/contract';
import { Avatar, Button, EmptyState, RelativeTime, SectionCard } from '../../../../kit';
import { reviewersOf } from '../../../shared/pull-requests/pull-request-parts';
import { ReviewStateIndicator } from '../review-state';

export function ReviewersPanel({
  pullRequest,
  onRequestReview,
}: {
  pullRequest: PullRequest;
  onRequestReview: () => void;
}) {
  const reviewers = reviewersOf(pullRequest);
  const requestButton = (
    <Button size="sm" leftIcon={<UserPlus className="size-3.5" />} onClick={onRequestReview}>
      Request review
    </Button>
  );
  return (
    <SectionCard title="Reviewers" flush actions={reviewers.length > 0 && requestButton}>
      {reviewers.length === 0 ? (
        <EmptyState
          size="sm"
          icon={<Users />}
          title="Nobody has been asked yet"
          description="Request a review to start the approval trail for this branch."
          action={requestButton}
        />
      ) : (
        <ul className="flex flex-col py-1">
          {reviewers.map(({ user, state, requested_at, responded_at }) => (
            <li key={user.id} className="flex min-h-11 items-center gap-2.5 px-3.5 py-1.5">
              <Avatar name={displayName(user)} src={user.avatar_url} size={28} aria-hidden />
              <div className="flex min-w-0 flex-1 flex-col">
                <span className="truncate text-base text-fg">{displayName(user)}</span>
                <RelativeTime
                  value={responded_at ?? requested_at}
                  prefix={responded_at ? 'responded' : 'requested'}
                  className="text-sm text-fg-3"
                />
              </div>
              <ReviewStateIndicator state={state} />
            </li>
          ))}
        </ul>
      )}
    </SectionCard>
  );
}
