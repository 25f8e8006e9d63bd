import { MessageSquare } from 'lucide-react';
import { memo } from 'react';
import { Link } from 'react-router';
import { countLabel, formatCount } from '../../../../core/format';
import { displayName, type PullRequest } from '@vantor/contract';
import { routes } from '../../../../core/routes';
import { cx, DiffStat, focusRing, RelativeTime, Tag, Tooltip } from '../../../../kit';
import { BranchLabel } from '../branch-label';
import { labelsOf, reviewersOf } from '../pull-request-parts';
import { PullRequestStatusIcon } from '../pull-request-status-icon';
import { ChecksIndicator } from './checks-indicator';
import { ReviewerAvatars, type RowSurface } from './reviewer-avatars';
import { RowMenu, type PullRequestRowActions } from './row-menu';

export const PULL_REQUEST_ROW_HEIGHT = 60;

export interface PullRequestRowProps {
  pullRequest: PullRequest;
  /** Shown at the end of the second line. */
  repositoryName?: string;
  actions: PullRequestRowActions;
  /** The background the row sits on. */
  surface?: RowSurface;
}

/** The verb and time of the second line: when it was merged, closed or opened. */
export function rowEvent(pullRequest: PullRequest): { verb: string; time: string | null } {
  switch (pullRequest.status) {
    case 'merged':
      return { verb: 'merged', time: pullRequest.merged_at ?? pullRequest.updated_at };
    case 'closed':
      return { verb: 'closed', time: pullRequest.closed_at ?? pullRequest.updated_at };
    default:
      return { verb: 'opened', time: pullRequest.created_at };
  }
}

/** One pull request on one 60 px line; a click anywhere on it opens the pull request. */
export const PullRequestRow = memo(function PullRequestRow({
  pullRequest,
  repositoryName,
  actions,
  surface = 'canvas',
}: PullRequestRowProps) {
  const pending = actions.pendingId === pullRequest.id;
  const author = displayName(pullRequest.author);
  const event = rowEvent(pullRequest);
  const checks = pullRequest.checks_summary;
  return (
    <div
      className={cx(
        'group relative flex h-[60px] items-center gap-3 border-b border-line-subtle px-4',
        'transition-colors duration-(--duration-instant) focus-within:bg-surface-2/60 hover:bg-surface-2/60',
        pending && 'dimmed-60',
      )}
    >
      <PullRequestStatusIcon status={pullRequest.status} className="relative z-10" />
      <div className="flex min-w-0 flex-1 flex-col gap-1">
        <div className="flex min-w-0 items-center gap-2">
          <Link
            to={routes.pullRequest(pullRequest.id)}
            className={cx(
              'min-w-0 truncate rounded-sm text-base font-medium text-fg after:absolute after:inset-0',
              focusRing,
            )}
          >
            {pullRequest.title}
          </Link>
          {pullRequest.draft && pullRequest.status !== 'draft' && (
            <Tag size="xs" color="gray">
              Draft
            </Tag>
          )}
          {labelsOf(pullRequest).map((label) => (
            <Tag key={label.id ?? label.name} size="xs" color={label.color}>
              {label.name}
            </Tag>
          ))}
        </div>
        <div className="flex min-w-0 items-center gap-1.5 text-sm whitespace-nowrap text-fg-3">
          <span className="tabular-nums">#{formatCount(pullRequest.number)}</span>
          <span>
            {event.verb} <RelativeTime value={event.time} />
          </span>
          <Tooltip content={`Opened by ${author}`}>
            <span className="relative z-10 truncate">by {author}</span>
          </Tooltip>
          <span aria-hidden>·</span>
          <BranchLabel
            name={pullRequest.source_branch}
            tone="accent"
            maxWidth={220}
            className="relative z-10"
          />
          <span aria-hidden>→</span>
          <BranchLabel
            name={pullRequest.target_branch}
            tone="muted"
            icon={false}
            maxWidth={160}
            className="relative z-10"
          />
          {repositoryName && (
            <>
              <span aria-hidden>·</span>
              <span className="max-w-[160px] truncate">{repositoryName}</span>
            </>
          )}
        </div>
      </div>
      <div className="relative z-10 flex shrink-0 items-center gap-4">
        <ChecksIndicator checks={checks} />
        <ReviewerAvatars reviewers={reviewersOf(pullRequest)} surface={surface} />
        {pullRequest.comments_count > 0 && (
          <Tooltip content={countLabel(pullRequest.comments_count, 'comment')}>
            <span className="inline-flex items-center gap-1 text-sm text-fg-3 tabular-nums">
              <MessageSquare aria-hidden className="size-3.5" />
              {formatCount(pullRequest.comments_count)}
            </span>
          </Tooltip>
        )}
        <Tooltip content={`${countLabel(pullRequest.changed_files, 'file')} changed`}>
          <DiffStat additions={pullRequest.additions} deletions={pullRequest.deletions} size="sm" />
        </Tooltip>
        <RowMenu pullRequest={pullRequest} actions={actions} />
      </div>
    </div>
  );
});
