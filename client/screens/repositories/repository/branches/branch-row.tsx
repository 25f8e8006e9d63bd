import { GitBranch } from 'lucide-react';
import { memo } from 'react';
import { shortSha } from '../../../../core/format';
import type { Branch, Environment } from '@vantor/contract';
import { cx, focusRing, Pill, RelativeTime, Tooltip } from '../../../../kit';
import { BranchMenu, type BranchAction } from './branch-menu';
import { DivergenceGauge } from './divergence-gauge';

export const BRANCH_ROW_HEIGHT = 36;

export interface BranchRowProps {
  branch: Branch;
  defaultBranch: string;
  checkedOut: boolean;
  selected: boolean;
  environment: Environment | undefined;
  /** The author of the head commit, when that commit is among those loaded. */
  headAuthor: string | undefined;
  scale: number;
  localReason: string | null;
  onSelect: (name: string) => void;
  onAction: (action: BranchAction, branch: Branch) => void;
}

const withoutScheme = (url: string) => url.replace(/^https?:\/\//i, '');

function EnvironmentChip({ environment }: { environment: Environment }) {
  const tip = environment.url
    ? `${environment.name} — ${environment.url}`
    : `${environment.name} — no URL configured yet`;
  return (
    <Tooltip content={tip}>
      <span className="relative z-10 inline-flex min-w-0">
        <Pill
          size="xs"
          tone={environment.kind === 'production' ? 'success' : 'info'}
          className="max-w-[220px] truncate"
        >
          {environment.name}
          {environment.url && (
            <span className="truncate dimmed-80">{withoutScheme(environment.url)}</span>
          )}
        </Pill>
      </span>
    </Tooltip>
  );
}

/** One branch on one 36 px line; a click selects it. */
export const BranchRow = memo(function BranchRow({
  branch,
  defaultBranch,
  checkedOut,
  selected,
  environment,
  headAuthor,
  scale,
  localReason,
  onSelect,
  onAction,
}: BranchRowProps) {
  const strong = selected || checkedOut;
  return (
    <div
      className={cx(
        'group relative flex h-9 items-center gap-2.5 border-b border-line-subtle px-3.5 text-sm',
        'hover:bg-surface-2/60 focus-within:bg-surface-2/60',
        selected && 'bg-accent-subtle/60',
      )}
    >
      <GitBranch
        aria-hidden
        className={cx('size-3.5 shrink-0', checkedOut ? 'text-accent-text' : 'text-fg-3')}
      />
      <button
        type="button"
        aria-pressed={selected}
        onClick={() => onSelect(branch.name)}
        className={cx(
          'max-w-[280px] min-w-0 truncate rounded-sm text-left font-mono after:absolute after:inset-0',
          strong ? 'font-semibold text-fg-strong' : 'text-fg',
          focusRing,
        )}
      >
        {branch.name}
      </button>
      {checkedOut && (
        <Pill size="xs" tone="accent">
          checked out
        </Pill>
      )}
      {branch.name === defaultBranch && (
        <Pill size="xs" tone="neutral" variant="outline">
          default
        </Pill>
      )}
      {branch.protected && (
        <Pill size="xs" tone="success">
          protected
        </Pill>
      )}
      {environment && <EnvironmentChip environment={environment} />}
      <span className="ml-auto" />
      <DivergenceGauge branch={branch} scale={scale} defaultBranch={defaultBranch} />
      <span title={branch.head_sha} className="w-16 shrink-0 font-mono text-xs text-accent-text">
        {shortSha(branch.head_sha)}
      </span>
      <span className="w-40 shrink-0 truncate text-xs text-fg-3">
        {headAuthor && `${headAuthor} · `}
        <RelativeTime value={branch.last_commit_at} fallback="no commits" />
      </span>
      <BranchMenu
        branch={branch}
        defaultBranch={defaultBranch}
        checkedOut={checkedOut}
        localReason={localReason}
        onAction={onAction}
      />
    </div>
  );
});
