import { History } from 'lucide-react';
import { Link } from 'react-router';
import { formatDuration, formatRelativeTime } from '../../../core/format';
import { useNow } from '../../../core/hooks';
import type { Deployment } from '@vantor/contract';
import { routes } from '../../../core/routes';
import { DeploymentStatus } from '../../../core/vocabulary';
import { EmptyState, focusRing, cx, Skeleton } from '../../../kit';
import { startTimeOf } from '../../shared/delivery/deployment-timing';
import { StatusIcon } from '../../shared/delivery/status-icon';

function RunCard({ run, now }: { run: Deployment; now: number }) {
  return (
    <li className="shrink-0">
      <Link
        to={routes.deployment(run.id)}
        className={cx(
          'flex w-[210px] flex-col gap-0.5 rounded-md border border-line bg-surface-2 px-3 py-2 text-sm transition-colors duration-(--duration-instant) hover:border-line-strong',
          focusRing,
        )}
      >
        <span className="flex items-center gap-1.5">
          <StatusIcon status={run.status} decorative />
          <span className="font-mono text-fg-link">{run.short_sha}</span>
          <span className="ml-auto text-xs text-fg-3 tabular-nums">
            {formatDuration(run.duration_ms)}
          </span>
        </span>
        <span className="truncate text-fg">{run.branch}</span>
        <span className="truncate text-xs text-fg-3">
          {DeploymentStatus.label(run.status) ?? run.status} ·{' '}
          {formatRelativeTime(startTimeOf(run), now)}
        </span>
      </Link>
    </li>
  );
}

/** The environment's other recent runs as a row of cards; null runs while they load. */
export function PreviousRuns({ runs }: { runs: readonly Deployment[] | null }) {
  const now = useNow();
  if (runs === null) {
    return (
      <div aria-hidden className="flex gap-2 overflow-hidden">
        {[0, 1, 2, 3].map((index) => (
          <Skeleton key={index} className="h-[68px]! w-[200px]! rounded-md!" />
        ))}
      </div>
    );
  }
  if (runs.length === 0) {
    return (
      <EmptyState
        size="sm"
        icon={<History />}
        title="No earlier deployments"
        description="This is the first run recorded for this environment."
      />
    );
  }
  return (
    <ul aria-label="Earlier runs" className="flex gap-2 overflow-x-auto pb-1">
      {runs.map((run) => (
        <RunCard key={run.id} run={run} now={now} />
      ))}
    </ul>
  );
}
