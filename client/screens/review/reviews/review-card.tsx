import {
  ArrowRight,
  CircleCheck,
  CircleSlash,
  CircleX,
  FileDiff,
  LoaderCircle,
  MessageSquare,
} from 'lucide-react';
import { memo } from 'react';
import { Link, useNavigate } from 'react-router';
import {
  countLabel,
  formatCount,
  formatDateTime,
  formatRelativeTime,
  parseTimestamp,
} from '../../../core/format';
import { useNow } from '../../../core/hooks';
import { displayName, type ChecksSummary } from '@vantor/contract';
import { CheckStatus, type Tone } from '../../../core/vocabulary';
import { Avatar, Button, cx, focusRing, Pill, StatusPill, Tooltip } from '../../../kit';
import type { ReviewEntry, ReviewQueueId } from './review-queues';
import { filesTabRoute } from './files-tab-route';

export const REVIEW_CARD_HEIGHT = 88;

const checkLooks: Record<string, { tone: Tone; icon: React.ReactNode }> = {
  success: { tone: 'success', icon: <CircleCheck aria-hidden /> },
  failure: { tone: 'danger', icon: <CircleX aria-hidden /> },
  in_progress: {
    tone: 'info',
    icon: <LoaderCircle aria-hidden className="animate-spin-briefly" />,
  },
};
const otherChecks = { tone: 'neutral' as Tone, icon: <CircleSlash aria-hidden /> };

function ChecksPill({ checks }: { checks: ChecksSummary | null | undefined }) {
  const status = checks?.status ?? '';
  const look = (Object.hasOwn(checkLooks, status) && checkLooks[status]) || otherChecks;
  const tooltip = `${formatCount(checks?.success)}/${formatCount(checks?.total)} checks passing`;
  return (
    <Tooltip content={tooltip}>
      <Pill tone={look.tone} size="xs" icon={look.icon} aria-label={tooltip} tabIndex={0}>
        {CheckStatus.label(status) ?? status}
      </Pill>
    </Tooltip>
  );
}

/** The queue's own time: when it merged, when I was asked, or when it last changed. */
function CardTime({ entry, queue }: { entry: ReviewEntry; queue: ReviewQueueId }) {
  const now = useNow();
  const { pullRequest, request } = entry;
  const [prefix, shown] =
    queue === 'merged'
      ? ['merged', pullRequest.merged_at]
      : queue === 'requested'
        ? ['requested', request.requested_at]
        : ['updated', pullRequest.updated_at];
  // The machine-readable time and the tooltip are the last change's in every queue.
  const updated = parseTimestamp(pullRequest.updated_at);
  return (
    <time
      dateTime={updated?.toISOString()}
      title={formatDateTime(updated)}
      className="shrink-0 tabular-nums"
    >
      {prefix} {formatRelativeTime(shown ?? pullRequest.updated_at, now)}
    </time>
  );
}

export interface ReviewCardProps {
  entry: ReviewEntry;
  queue: ReviewQueueId;
  repositoryName: string | undefined;
}

/** One pull request of a queue; its link and button open the pull request's files. */
export const ReviewCard = memo(function ReviewCard({
  entry,
  queue,
  repositoryName,
}: ReviewCardProps) {
  const navigate = useNavigate();
  const { pullRequest } = entry;
  const to = filesTabRoute(pullRequest.id);
  const author = displayName(pullRequest.author);
  const files = countLabel(pullRequest.changed_files, 'file');
  return (
    <article
      aria-label={`#${pullRequest.number} ${pullRequest.title}`}
      className={cx(
        'flex items-center gap-3 rounded-panel border border-line bg-surface px-3.5 py-3',
        'transition-colors duration-(--duration-instant) hover:border-line-strong',
      )}
    >
      <div className="flex min-w-0 flex-1 flex-col gap-1.5">
        <div className="flex min-w-0 items-center gap-2">
          <Link
            to={to}
            className={cx('min-w-0 truncate rounded-sm text-md font-medium text-fg', focusRing)}
          >
            <span className="text-fg-muted tabular-nums">#{pullRequest.number}</span>{' '}
            {pullRequest.title}
          </Link>
          <StatusPill kind="pull-request" status={pullRequest.status} size="xs" />
        </div>
        <div className="flex min-w-0 flex-wrap items-center gap-x-3 gap-y-1 text-sm text-fg-3">
          <span className="truncate">{repositoryName ?? 'Unknown repository'}</span>
          <span className="inline-flex min-w-0 items-center gap-1.5">
            <Avatar name={author} src={pullRequest.author?.avatar_url} size={16} />
            <span className="truncate">{author}</span>
          </span>
          <CardTime entry={entry} queue={queue} />
          <Tooltip content={countLabel(pullRequest.changed_files, 'changed file')}>
            <span className="inline-flex items-center gap-1 tabular-nums" tabIndex={0}>
              <FileDiff aria-hidden className="size-3.5" />
              <span className="text-success">+{formatCount(pullRequest.additions)}</span>
              <span className="text-danger">−{formatCount(pullRequest.deletions)}</span>
              <span>· {files}</span>
            </span>
          </Tooltip>
          {pullRequest.comments_count > 0 && (
            <span
              className="inline-flex items-center gap-1 tabular-nums"
              aria-label={countLabel(pullRequest.comments_count, 'comment')}
            >
              <MessageSquare aria-hidden className="size-3.5" />
              {formatCount(pullRequest.comments_count)}
            </span>
          )}
          <ChecksPill checks={pullRequest.checks_summary} />
        </div>
      </div>
      <Button
        size="sm"
        variant={queue === 'requested' ? 'primary' : 'secondary'}
        rightIcon={<ArrowRight className="size-3.5" />}
        onClick={() => void navigate(to)}
      >
        {queue === 'merged' ? 'View' : 'Review'}
      </Button>
    </article>
  );
});
