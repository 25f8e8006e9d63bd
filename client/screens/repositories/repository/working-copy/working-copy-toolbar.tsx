import {
  ArrowDown,
  ArrowDownToLine,
  ArrowUp,
  ArrowUpFromLine,
  Archive,
  ArchiveRestore,
  GitBranch,
  RefreshCw,
  RotateCw,
} from 'lucide-react';
import type { ReactNode } from 'react';
import type { GitStatus } from '../../../../core/git';
import { Button, Pill, ReasonTooltip, Tooltip, type ButtonVariant } from '../../../../kit';
import {
  popBlockedReason,
  pullBlockedReason,
  pushBlockedReason,
  pushHint,
  stashBlockedReason,
} from './toolbar-rules';
import { useRemoteActions } from './use-remote-actions';

interface ToolbarButtonProps {
  label: string;
  icon: ReactNode;
  count?: number;
  reason?: string | null;
  hint?: string | null;
  busy: boolean;
  variant?: ButtonVariant;
  onClick: () => void;
}

function ToolbarButton({
  label,
  icon,
  count = 0,
  reason = null,
  hint = null,
  busy,
  variant = 'secondary',
  onClick,
}: ToolbarButtonProps) {
  const button = (
    <Button
      size="sm"
      variant={variant}
      leftIcon={icon}
      loading={busy}
      disabled={reason !== null}
      onClick={onClick}
    >
      {label}
      {count > 0 && <span className="tabular-nums">{count}</span>}
    </Button>
  );
  if (reason !== null) return <ReasonTooltip reason={reason}>{button}</ReasonTooltip>;
  return hint ? <Tooltip content={hint}>{button}</Tooltip> : button;
}

/** Branch, upstream and the remote and stash commands of the working copy. */
export function WorkingCopyToolbar({
  path,
  status,
  refreshing,
  onRefresh,
}: {
  path: string;
  status: GitStatus;
  refreshing: boolean;
  onRefresh: () => void;
}) {
  const actions = useRemoteActions(path, status);
  const icon = 'size-3.5';
  return (
    <div
      role="toolbar"
      aria-label="Working copy actions"
      className="flex min-h-11 flex-wrap items-center gap-2 border-b border-line-subtle px-3.5 py-1.5 text-sm"
    >
      <GitBranch aria-hidden className="size-3.5 text-fg-3" />
      <span className="font-mono text-fg">{status.branch}</span>
      {status.detached && (
        <Pill size="xs" tone="warning">
          detached
        </Pill>
      )}
      <span aria-hidden className="text-fg-muted">
        ·
      </span>
      <span className="font-mono text-fg-3">{status.upstream || 'no upstream'}</span>
      <span title={`${status.ahead} commits to push`} className="inline-flex items-center gap-0.5">
        <ArrowUp aria-hidden className="size-3" />
        {status.ahead}
      </span>
      <span title={`${status.behind} commits to pull`} className="inline-flex items-center gap-0.5">
        <ArrowDown aria-hidden className="size-3" />
        {status.behind}
      </span>
      <div className="ml-auto flex flex-wrap items-center gap-1.5">
        <ToolbarButton
          label="Fetch"
          icon={<RefreshCw className={icon} />}
          busy={actions.fetch.busy}
          onClick={actions.fetch.run}
        />
        <ToolbarButton
          label="Pull"
          icon={<ArrowDownToLine className={icon} />}
          count={status.behind}
          reason={pullBlockedReason(status)}
          busy={actions.pull.busy}
          onClick={actions.pull.run}
        />
        <ToolbarButton
          label="Push"
          icon={<ArrowUpFromLine className={icon} />}
          count={status.ahead}
          reason={pushBlockedReason(status)}
          hint={pushHint(status)}
          variant={status.ahead > 0 ? 'primary' : 'secondary'}
          busy={actions.push.busy}
          onClick={actions.push.run}
        />
        <ToolbarButton
          label="Stash"
          icon={<Archive className={icon} />}
          reason={stashBlockedReason(status)}
          busy={actions.stash.busy}
          onClick={actions.stash.run}
        />
        <ToolbarButton
          label="Pop"
          icon={<ArchiveRestore className={icon} />}
          count={status.stash_count}
          reason={popBlockedReason(status)}
          busy={actions.pop.busy}
          onClick={actions.pop.run}
        />
        <ToolbarButton
          label="Refresh"
          icon={<RotateCw className={icon} />}
          variant="ghost"
          busy={refreshing}
          onClick={onRefresh}
        />
      </div>
    </div>
  );
}
