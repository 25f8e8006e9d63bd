import { MessageSquare } from 'lucide-react';
import { countLabel, formatDateTime, formatRelativeTime } from '../../../core/format';
import { useNow } from '../../../core/hooks';
import { displayName } from '@vantor/contract';
import { AvatarGroup, cx, Tag } from '../../../kit';
import type { ShownIssue } from './api/issue-local-store';
import { issueVerb, IssueStateIcon } from './issue-state-icon';

/** "#12 opened 3 days ago by Ada", with the exact time as tooltip. */
export function IssueByline({ issue }: { issue: ShownIssue }) {
  const now = useNow();
  return (
    <span title={formatDateTime(issue.created_at)}>
      #{issue.number} {issueVerb(issue.state)} {formatRelativeTime(issue.created_at, now)} by{' '}
      {displayName(issue.author)}
    </span>
  );
}

export function IssueRow({
  issue,
  selected,
  onSelect,
}: {
  issue: ShownIssue;
  selected: boolean;
  onSelect: () => void;
}) {
  return (
    <button
      type="button"
      aria-current={selected || undefined}
      onClick={onSelect}
      className={cx(
        'flex h-14 w-full min-w-0 items-center gap-3 border-b border-line-subtle px-3 text-left',
        'hover:bg-surface-2 focus-visible:bg-surface-2 focus-visible:outline-2 focus-visible:-outline-offset-2 focus-visible:outline-accent',
        selected && 'bg-accent-subtle',
      )}
    >
      <IssueStateIcon state={issue.state} />
      <span className="flex min-w-0 flex-1 flex-col gap-0.5">
        <span className="flex min-w-0 items-center gap-1.5">
          <span
            className={cx('truncate text-base text-fg', selected ? 'font-semibold' : 'font-medium')}
          >
            {issue.title}
          </span>
          {issue.labels.map((label) => (
            <Tag key={label.id} size="xs" color={label.color}>
              {label.name}
            </Tag>
          ))}
        </span>
        <span className="truncate text-xs text-fg-3">
          <IssueByline issue={issue} />
        </span>
      </span>
      {issue.assignees.length > 0 && <AvatarGroup users={issue.assignees} size={20} max={3} />}
      <span className="flex w-12 shrink-0 items-center justify-end gap-1 text-xs text-fg-3 tabular-nums">
        {issue.comments_count > 0 && (
          <span
            className="inline-flex items-center gap-1"
            title={countLabel(issue.comments_count, 'comment')}
          >
            <MessageSquare aria-hidden="true" className="size-3.5" />
            <span aria-hidden="true">{issue.comments_count}</span>
            <span className="sr-only"> {countLabel(issue.comments_count, 'comment')}</span>
          </span>
        )}
      </span>
    </button>
  );
}
