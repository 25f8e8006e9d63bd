import {
  GitBranch,
  GitPullRequest,
  GitPullRequestClosed,
  GitPullRequestDraft,
  Link2,
  MoreHorizontal,
  type LucideIcon,
} from 'lucide-react';
import type { PullRequest } from '@vantor/contract';
import type { PullRequestStatus } from '../../../../core/vocabulary';
import {
  cx,
  DropdownContent,
  DropdownItem,
  DropdownLabel,
  DropdownMenu,
  DropdownSeparator,
  DropdownTrigger,
  IconButton,
} from '../../../../kit';

export interface PullRequestRowActions {
  /** The row whose status change is running. */
  readonly pendingId: string | null;
  readonly onCopyLink: (pullRequest: PullRequest) => void;
  readonly onCopyBranch: (pullRequest: PullRequest) => void;
  readonly onSetStatus: (pullRequest: PullRequest, status: PullRequestStatus) => void;
}

interface StatusEntry {
  readonly label: string;
  readonly status: PullRequestStatus;
  readonly icon: LucideIcon;
  readonly danger?: boolean;
}

/** The status changes a row offers: none once merged, reopening once closed. */
export function rowStatusEntries(pullRequest: Pick<PullRequest, 'status'>): StatusEntry[] {
  switch (pullRequest.status) {
    case 'merged':
      return [];
    case 'closed':
      return [{ label: 'Reopen pull request', status: 'open', icon: GitPullRequest }];
    default:
      return [
        pullRequest.status === 'draft'
          ? { label: 'Mark ready for review', status: 'open', icon: GitPullRequest }
          : { label: 'Convert to draft', status: 'draft', icon: GitPullRequestDraft },
        {
          label: 'Close pull request',
          status: 'closed',
          icon: GitPullRequestClosed,
          danger: true,
        },
      ];
  }
}

export function RowMenu({
  pullRequest,
  actions,
}: {
  pullRequest: PullRequest;
  actions: PullRequestRowActions;
}) {
  const entries = rowStatusEntries(pullRequest);
  return (
    <DropdownMenu>
      <DropdownTrigger asChild>
        <IconButton
          label={`Actions for pull request #${pullRequest.number}`}
          icon={<MoreHorizontal />}
          size="sm"
          disabled={actions.pendingId === pullRequest.id}
          className={cx(
            'opacity-0 group-focus-within:opacity-100 group-hover:opacity-100',
            'focus-visible:opacity-100 data-[state=open]:opacity-100',
          )}
        />
      </DropdownTrigger>
      <DropdownContent>
        <DropdownLabel>#{pullRequest.number}</DropdownLabel>
        <DropdownItem icon={<Link2 />} onSelect={() => actions.onCopyLink(pullRequest)}>
          Copy link
        </DropdownItem>
        <DropdownItem icon={<GitBranch />} onSelect={() => actions.onCopyBranch(pullRequest)}>
          Copy source branch
        </DropdownItem>
        {entries.length > 0 && <DropdownSeparator />}
        {entries.map(({ label, status, icon: Icon, danger }) => (
          <DropdownItem
            key={label}
            icon={<Icon />}
            tone={danger ? 'danger' : 'default'}
            onSelect={() => actions.onSetStatus(pullRequest, status)}
          >
            {label}
          </DropdownItem>
        ))}
      </DropdownContent>
    </DropdownMenu>
  );
}
