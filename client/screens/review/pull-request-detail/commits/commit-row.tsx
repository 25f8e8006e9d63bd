import { ChevronDown, ChevronRight, GitMerge } from 'lucide-react';
import { useId } from 'react';
import { countLabel, formatCount } from '../../../../core/format';
import { commitBody, commitSubject, isMergeCommit, type Commit } from '@vantor/contract';
import { Avatar, Badge, CopyButton, IconButton, RelativeTime } from '../../../../kit';

/** One commit: author, subject with its message behind a toggle, figures and the sha. */
export function CommitRow({
  commit,
  expanded,
  onToggle,
}: {
  commit: Commit;
  expanded: boolean;
  onToggle: (id: string) => void;
}) {
  const bodyId = useId();
  const body = commitBody(commit.message);
  const open = expanded && body !== null;

  return (
    <div className="flex min-h-14 gap-1.5 px-3.5 py-2.5">
      <Avatar
        name={commit.author_name}
        src={commit.author_avatar_url}
        size={24}
        className="mt-0.5 mr-1"
        aria-hidden
      />
      {/* Subjects line up whether or not their commit has a toggle. */}
      <span className="mt-0.5 flex size-5 shrink-0 items-center justify-center">
        {body !== null && (
          <IconButton
            size="xs"
            label={open ? 'Hide commit message' : 'Show the full commit message'}
            icon={open ? <ChevronDown /> : <ChevronRight />}
            aria-expanded={open}
            aria-controls={bodyId}
            onClick={() => onToggle(commit.id)}
          />
        )}
      </span>
      <div className="flex min-w-0 flex-1 flex-col gap-0.5">
        <div className="flex min-w-0 items-center gap-1.5">
          <p className="min-w-0 truncate text-base font-medium text-fg">
            {commitSubject(commit.message)}
          </p>
          {isMergeCommit(commit) && (
            <Badge tone="purple" icon={<GitMerge aria-hidden />}>
              Merge
            </Badge>
          )}
        </div>
        <p className="flex min-w-0 flex-wrap items-center gap-x-1.5 text-sm text-fg-3">
          <span className="truncate">{commit.author_name}</span>
          <span aria-hidden>·</span>
          <RelativeTime value={commit.authored_at} />
          <span aria-hidden>·</span>
          <span className="tabular-nums">{countLabel(commit.files_changed, 'file')}</span>
          <span className="text-success tabular-nums">+{formatCount(commit.additions)}</span>
          <span className="text-danger tabular-nums">−{formatCount(commit.deletions)}</span>
        </p>
        {open && (
          <pre
            id={bodyId}
            className="mt-1.5 font-mono text-sm whitespace-pre-wrap text-fg-2 [overflow-wrap:anywhere]"
          >
            {body}
          </pre>
        )}
      </div>
      <div className="flex shrink-0 items-center gap-1 self-start">
        <code className="font-mono text-sm text-fg-2">{commit.short_sha}</code>
        <CopyButton value={commit.sha} label="Copy commit sha" />
      </div>
    </div>
  );
}
