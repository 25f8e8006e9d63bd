import { Users } from 'lucide-react';
import { displayName, type PullRequest } from '@vantor/contract';
import { Avatar, Badge, EmptyState, RelativeTime, SectionCard } from '../../../../kit';
import { reviewersOf } from '../../../shared/pull-requests/pull-request-parts';
import { ReviewStateIndicator } from '../review-state';

export function ReviewSummaryPanel({ pullRequest }: { pullRequest: PullRequest }) {
  const reviewers = reviewersOf(pullRequest);
  const count = (...states: string[]) =>
    reviewers.filter((reviewer) => states.includes(reviewer.state)).length;
  const changes = count('changes_requested');
  return (
    <SectionCard
      title="Review summary"
      flush
      actions={
        <>
          <Badge tone="success">{count('approved')} approved</Badge>
          {changes > 0 && <Badge tone="danger">{changes} changes requested</Badge>}
          <Badge tone="neutral">{count('pending', 'commented')} waiting</Badge>
        </>
      }
    >
      {reviewers.length === 0 ? (
        <EmptyState
          size="sm"
          icon={<Users />}
          title="No reviewers yet"
          description="Use Request Review in the header to bring someone in."
        />
      ) : (
        <ul aria-label="Reviewer states" className="flex flex-col py-1">
          {reviewers.map(({ user, state, requested_at, responded_at }) => (
            <li key={user.id} className="flex h-[38px] items-center gap-2.5 px-3.5">
              <Avatar name={displayName(user)} src={user.avatar_url} size={24} aria-hidden />
              <span className="min-w-0 flex-1 truncate text-base text-fg">{displayName(user)}</span>
              <RelativeTime value={responded_at ?? requested_at} className="text-sm text-fg-3" />
              <ReviewStateIndicator state={state} className="w-32 justify-end" />
            </li>
          ))}
        </ul>
      )}
    </SectionCard>
  );
}
