import { countLabel, formatCount, formatDuration } from '../../../core/format';
import type { Tone } from '../../../core/vocabulary';
import { Skeleton } from '../../../kit';
import type { DeploymentStats } from './deployment-stats';
import { Sparkline } from './sparkline';

interface Figure {
  readonly caption: string;
  readonly value: string;
  readonly detail: string;
  readonly series: readonly number[];
  readonly tone: Tone;
}

export function summaryFigures(stats: DeploymentStats): Figure[] {
  return [
    {
      caption: 'Success rate',
      value: stats.successRate === null ? '—' : `${stats.successRate}%`,
      detail:
        stats.finishedCount === 0
          ? 'Nothing has finished in this window'
          : `across ${countLabel(stats.finishedCount, 'finished run')}`,
      series: stats.successRateSeries,
      tone: 'success',
    },
    {
      caption: 'Average duration',
      value: formatDuration(stats.averageDurationMs),
      detail: 'mean wall-clock time per run',
      series: stats.durationSeries,
      tone: 'info',
    },
    {
      caption: 'Deploys today',
      value: formatCount(stats.deploysToday),
      detail: 'last 7 days shown',
      series: stats.countSeries,
      tone: 'accent',
    },
    {
      caption: 'Active environments',
      value: formatCount(stats.activeEnvironments),
      detail: 'currently serving a deployment',
      series: stats.environmentSeries,
      tone: 'warning',
    },
  ];
}

const grid = 'grid grid-cols-2 gap-3 px-4 pb-3 lg:grid-cols-4';
const card = 'flex min-w-0 flex-col gap-1 rounded-panel border border-line bg-surface px-3.5 py-3';

/** The four figures of the runs in the window; placeholders while the runs load. */
export function SummaryStrip({ stats }: { stats: DeploymentStats | null }) {
  return (
    <section aria-label="Deployment summary" aria-busy={stats === null} className={grid}>
      {stats === null
        ? Array.from({ length: 4 }, (_, index) => (
            <div key={index} className={card}>
              <Skeleton className="h-2.5 w-24" />
              <Skeleton className="mt-1 h-6 w-16" />
              <Skeleton className="h-2.5 w-32" />
            </div>
          ))
        : summaryFigures(stats).map((figure) => (
            <div key={figure.caption} className={card}>
              <p className="text-2xs font-medium tracking-wide text-fg-muted uppercase">
                {figure.caption}
              </p>
              <div className="flex items-end justify-between gap-2">
                <p className="text-xl font-semibold text-fg-strong tabular-nums">{figure.value}</p>
                <Sparkline values={figure.series} tone={figure.tone} />
              </div>
              <p className="truncate text-xs text-fg-3">{figure.detail}</p>
            </div>
          ))}
    </section>
  );
}
