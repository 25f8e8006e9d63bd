import type { Deployment } from '@vantor/contract';
import { timeOf } from '../../../shared/pull-requests/pull-request-parts';

export const STRIP_RUN_LIMIT = 6;

/** The pull request's own runs first, then the project's other runs, cut to the strip's length. */
export function stripRuns(
  pullRequestRuns: readonly Deployment[],
  projectRuns: readonly Deployment[],
): Deployment[] {
  const runs: Deployment[] = [];
  const seen = new Set<string>();
  for (const run of [...pullRequestRuns, ...projectRuns]) {
    if (runs.length === STRIP_RUN_LIMIT) break;
    if (seen.has(run.id)) continue;
    seen.add(run.id);
    runs.push(run);
  }
  return runs;
}

/** The run the user picked while it is still listed, else the one created last. */
export function selectedStripRun(
  runs: readonly Deployment[],
  pickedId: string | null,
): Deployment | null {
  const picked = pickedId === null ? undefined : runs.find((run) => run.id === pickedId);
  if (picked) return picked;
  let latest: Deployment | null = null;
  for (const run of runs) {
    if (latest === null || timeOf(run.created_at) > timeOf(latest.created_at)) latest = run;
  }
  return latest;
}
