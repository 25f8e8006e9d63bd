import type { Branch } from '@vantor/contract';
import { BranchStatus } from '../../../../core/vocabulary';
import { Tooltip } from '../../../../kit';
import { gaugeShare } from './branch-families';

/** Behind to the left in the warning colour, ahead to the right in the accent colour. */
export function DivergenceGauge({
  branch,
  scale,
  defaultBranch,
}: {
  branch: Pick<Branch, 'ahead' | 'behind' | 'status'>;
  scale: number;
  defaultBranch: string;
}) {
  const summary = `${branch.ahead} ahead · ${branch.behind} behind ${defaultBranch} — ${
    BranchStatus.label(branch.status) ?? branch.status
  }`;
  return (
    <Tooltip content={summary}>
      <span
        role="img"
        aria-label={summary}
        className="relative z-10 inline-flex shrink-0 items-center gap-1.5 text-xs text-fg-3 tabular-nums"
      >
        <span className="w-6 text-right">{branch.behind}</span>
        <span className="flex h-1.5 w-[72px] overflow-hidden rounded-full bg-surface-2">
          <span className="flex h-full w-1/2 justify-end border-r border-line">
            <span
              className="h-full bg-warning"
              style={{ width: `${gaugeShare(branch.behind, scale)}%` }}
            />
          </span>
          <span className="flex h-full w-1/2">
            <span
              className="h-full bg-accent"
              style={{ width: `${gaugeShare(branch.ahead, scale)}%` }}
            />
          </span>
        </span>
        <span className="w-6">{branch.ahead}</span>
      </span>
    </Tooltip>
  );
}
