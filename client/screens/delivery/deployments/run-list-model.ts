import type { Deployment } from '@vantor/contract';
import { startMsOf } from '../../shared/delivery/deployment-timing';
import { TIME_RANGES, type TimeRange } from './deployment-filters';

export const DAY_HEADER_HEIGHT = 30;
export const RUN_ROW_HEIGHT = 50;
const DAY_MS = 24 * 60 * 60 * 1_000;

/** The runs that started within the window before `now`, in the order given. */
export function runsInWindow(
  runs: readonly Deployment[],
  range: TimeRange,
  now: number,
): readonly Deployment[] {
  const length = TIME_RANGES.find((entry) => entry.value === range)?.ms ?? null;
  if (length === null) return runs;
  return runs.filter((run) => {
    const start = startMsOf(run);
    return start !== null && now - start <= length;
  });
}

/** The local calendar date as yyyy-mm-dd. */
export function localDateKey(ms: number): string {
  const date = new Date(ms);
  const month = String(date.getMonth() + 1).padStart(2, '0');
  const day = String(date.getDate()).padStart(2, '0');
  return `${date.getFullYear()}-${month}-${day}`;
}

const dayFormat = new Intl.DateTimeFormat('en-US', {
  weekday: 'short',
  month: 'short',
  day: 'numeric',
});

export interface DeploymentDayGroup {
  /** The local date of the runs' start, or "unknown". */
  readonly key: string;
  readonly label: string;
  /** Newest first. */
  readonly deployments: readonly Deployment[];
}

function dayLabel(key: string, start: number | null, now: number): string {
  if (start === null) return 'Unknown date';
  if (key === localDateKey(now)) return 'Today';
  if (key === localDateKey(now - DAY_MS)) return 'Yesterday';
  return dayFormat.format(start);
}

/** The runs by the local day they started, newest day and run first. */
export function groupByDay(runs: readonly Deployment[], now: number): DeploymentDayGroup[] {
  // A start that does not parse sorts after every real one; the sort keeps equal starts in order.
  const dated = runs.map((run) => ({ run, start: startMsOf(run) }));
  dated.sort((a, b) => (b.start ?? -Infinity) - (a.start ?? -Infinity) || 0);
  const groups = new Map<string, { label: string; deployments: Deployment[] }>();
  for (const { run, start } of dated) {
    const key = start === null ? 'unknown' : localDateKey(start);
    const group = groups.get(key);
    if (group) group.deployments.push(run);
    else groups.set(key, { label: dayLabel(key, start, now), deployments: [run] });
  }
  return [...groups].map(([key, group]) => ({ key, ...group }));
}

export type RunListEntry =
  | { readonly kind: 'day'; readonly key: string; readonly label: string; readonly count: number }
  | { readonly kind: 'run'; readonly key: string; readonly deployment: Deployment };

/** One header per day followed by its runs, as the virtual list draws them. */
export function runListEntries(groups: readonly DeploymentDayGroup[]): RunListEntry[] {
  return groups.flatMap((group) => [
    {
      kind: 'day',
      key: `day:${group.key}`,
      label: group.label,
      count: group.deployments.length,
    } as const,
    ...group.deployments.map(
      (deployment) => ({ kind: 'run', key: deployment.id, deployment }) as const,
    ),
  ]);
}

export function entryHeight(entry: RunListEntry): number {
  return entry.kind === 'day' ? DAY_HEADER_HEIGHT : RUN_ROW_HEIGHT;
}
