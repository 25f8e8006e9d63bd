import { memo } from 'react';
import { commitSubject, isMergeCommit, type Commit } from '@vantor/contract';
import { Avatar, cx, DiffStat, focusRing, Pill, RelativeTime } from '../../../../kit';
import { shortShaOf } from './commit-rules';

export const COMMIT_ROW_HEIGHT = 44;

/** One commit on one 44 px line; a click expands it above the list. */
export const CommitRow = memo(function CommitRow({
  commit,
  expanded,
  onToggle,
}: {
  commit: Commit;
  expanded: boolean;
  onToggle: (id: string) => void;
}) {
  return (
    <button
      type="button"
      aria-expanded={expanded}
      onClick={() => onToggle(commit.id)}
      className={cx(
        'flex h-11 w-full items-center gap-3 border-b border-line-subtle px-3.5 text-left',
        'hover:bg-surface-2/60',
        expanded && 'bg-accent-subtle/60',
        focusRing,
      )}
    >
      <Avatar name={commit.author_name} src={commit.author_avatar_url} size={24} />
      <span className="flex min-w-0 flex-1 flex-col">
        <span className="flex min-w-0 items-center gap-2">
          <span className="truncate text-base text-fg">{commitSubject(commit.message)}</span>
          {isMergeCommit(commit) && (
            <Pill size="xs" tone="info">
              merge
            </Pill>
          )}
        </span>
        <span className="truncate text-xs text-fg-3">
          {commit.author_name} committed <RelativeTime value={commit.authored_at} />
        </span>
      </span>
      <DiffStat additions={commit.additions} deletions={commit.deletions} size="sm" />
      <span className="w-16 shrink-0 text-right font-mono text-xs text-accent-text">
        {shortShaOf(commit)}
      </span>
    </button>
  );
});
