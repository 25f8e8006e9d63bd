import type { Deployment } from '@vantor/contract';
import { isFinished, isInProgress, startMsOf } from '../../shared/delivery/deployment-timing';

export const SERIES_DAYS = 7;
const DAY_MS = 24 * 60 * 60 * 1_000;

/** The four summary figures of a set of runs, with a series of seven days, oldest first, each. */
export interface DeploymentStats {
  /** Percent, or null when nothing finished. */
  readonly successRate: number | null;
  readonly averageDurationMs: number | null;
  readonly deploysToday: number;
  readonly activeEnvironments: number;
  readonly finishedCount: number;
  readonly successRateSeries: readonly number[];
  readonly durationSeries: readonly number[];
  readonly countSeries: readonly number[];
  readonly environmentSeries: readonly number[];
}

function localMidnight(ms: number): number {
  const date = new Date(ms);
  date.setHours(0, 0, 0, 0);
  return date.getTime();
}

/** The day bucket of a start: 6 is today, 0 six days ago; null outside those days. */
export function dayBucket(start: number, now: number): number | null {
  // Rounding absorbs the 23- and 25-hour days of a clock change.
  const index = SERIES_DAYS - 1 - Math.round((localMidnight(now) - localMidnight(start)) / DAY_MS);
  return index >= 0 && index < SERIES_DAYS ? index : null;
}

const durationOf = (run: Deployment): number | null =>
  typeof run.duration_ms === 'number' && Number.isFinite(run.duration_ms) ? run.duration_ms : null;

function roundedMean(values: readonly number[]): number | null {
  if (values.length === 0) return null;
  return Math.round(values.reduce((sum, value) => sum + value, 0) / values.length);
}

/** Percent of finished runs that succeeded, or null when none finished. */
function successRateOf(runs: readonly Deployment[]): number | null {
  const finished = runs.filter((run) => isFinished(run.status));
  if (finished.length === 0) return null;
  const succeeded = finished.filter((run) => run.status === 'active').length;
  return Math.round((100 * succeeded) / finished.length);
}

const durationsOf = (runs: readonly Deployment[]) =>
  runs.map(durationOf).filter((value) => value !== null);

/** Environments whose latest run is live or still running. */
function countActiveEnvironments(runs: readonly Deployment[]): number {
  const latest = new Map<string, { run: Deployment; start: number }>();
  for (const run of runs) {
    const start = startMsOf(run) ?? -Infinity;
    const known = latest.get(run.environment_id);
    // Only a strictly later start replaces: with equal starts the first listed run decides.
    if (!known || start > known.start) latest.set(run.environment_id, { run, start });
  }
  return [...latest.values()].filter(
    ({ run }) => run.status === 'active' || isInProgress(run.status),
  ).length;
}

export function deploymentStats(runs: readonly Deployment[], now: number): DeploymentStats {
  const buckets: Deployment[][] = Array.from({ length: SERIES_DAYS }, () => []);
  for (const run of runs) {
    const start = startMsOf(run);
    const index = start === null ? null : dayBucket(start, now);
    if (index !== null) buckets[index]!.push(run);
  }
  return {
    successRate: successRateOf(runs),
    averageDurationMs: roundedMean(durationsOf(runs)),
    deploysToday: buckets[SERIES_DAYS - 1]!.length,
    activeEnvironments: countActiveEnvironments(runs),
    finishedCount: runs.filter((run) => isFinished(run.status)).length,
    successRateSeries: buckets.map((bucket) => successRateOf(bucket) ?? 0),
    durationSeries: buckets.map((bucket) => roundedMean(durationsOf(bucket)) ?? 0),
    countSeries: buckets.map((bucket) => bucket.length),
    environmentSeries: buckets.map(
      (bucket) => new Set(bucket.map((run) => run.environment_id)).size,
    ),
  };
}

/** Bar heights in percent of the sparkline's box: scaled to the largest value, at least 8. */
export function sparklineHeights(values: readonly number[]): number[] {
  const top = Math.max(1, ...values);
  return values.map((value) => Math.max(8, Math.round((value / top) * 100)));
}
