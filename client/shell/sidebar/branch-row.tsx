import type { Branch, Repository } from '@vantor/contract';
import { Badge, cx, focusRing, StatusDot, Tooltip } from '../../kit';
import { branchDot } from './branch-list';

export interface BranchRowProps {
  branch: Branch;
  repository: Pick<Repository, 'name'>;
  /** The selected branch of the selected repository. */
  current: boolean;
  onChoose: () => void;
}

function Dot({ branch, current }: { branch: Branch; current: boolean }) {
  const dot = branchDot(branch, current);
  if (dot.tone === 'orange') {
    // The warning family's orange has no tone of its own, so it comes from its token.
    return (
      <StatusDot tone="warning" label={dot.label} style={{ color: 'var(--warning-orange)' }} />
    );
  }
  return <StatusDot tone={dot.tone} hollow={dot.hollow} label={dot.label} />;
}

/** One branch under its repository in the sidebar tree. */
export function BranchRow({ branch, repository, current, onChoose }: BranchRowProps) {
  return (
    <Tooltip content={`${branch.name} — ${repository.name}`} side="right">
      <button
        type="button"
        aria-current={current ? 'true' : undefined}
        onClick={onChoose}
        className={cx(
          'flex h-[29px] w-full items-center gap-1.5 rounded-md pr-2 pl-3 text-left text-sm',
          current ? 'bg-accent-nav text-accent-text' : 'text-fg-2 hover:bg-surface-2 hover:text-fg',
          focusRing,
        )}
      >
        <span aria-hidden className="text-fg-muted">
          └
        </span>
        <span className="min-w-0 flex-1 truncate font-mono text-xs">{branch.name}</span>
        {branch.ahead > 0 && (
          <span className="text-2xs text-fg-muted tabular-nums">↑{branch.ahead}</span>
        )}
        {branch.behind > 0 && (
          <span className="text-2xs text-fg-muted tabular-nums">↓{branch.behind}</span>
        )}
        {branch.protected ? (
          <Badge tone="success" size="xs">
            protected
          </Badge>
        ) : (
          <Dot branch={branch} current={current} />
        )}
      </button>
    </Tooltip>
  );
}
