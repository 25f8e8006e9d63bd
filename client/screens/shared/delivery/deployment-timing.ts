import { parseTimestamp } from '../../../core/format';
import type { Deployment, DeploymentStep } from '@vantor/contract';
import { ACTIVE_DEPLOYMENT_STATUSES } from '../../../core/vocabulary';

/** When a run began: its start, or its creation while it has not started. */
export function startTimeOf(deployment: Pick<Deployment, 'started_at' | 'created_at'>): string {
  return deployment.started_at ?? deployment.created_at;
}

/** The start as epoch milliseconds, or null when it does not parse. */
export function startMsOf(
  deployment: Pick<Deployment, 'started_at' | 'created_at'>,
): number | null {
  return parseTimestamp(startTimeOf(deployment))?.getTime() ?? null;
}

/** Still running; "active" is the word for a finished, successful run. */
export function isInProgress(status: string): boolean {
  return ACTIVE_DEPLOYMENT_STATUSES.has(status);
}

const FINISHED = new Set(['active', 'failed', 'rolled_back']);

/** Came to an outcome that counts towards the success rate; a cancelled run does not. */
export function isFinished(status: string): boolean {
  return FINISHED.has(status);
}

const isDuration = (value: unknown): value is number =>
  typeof value === 'number' && Number.isFinite(value);

/** How long the run took, or has taken so far at `now`; null when nothing tells. */
export function deploymentElapsedMs(
  deployment: Pick<Deployment, 'duration_ms' | 'started_at' | 'created_at' | 'finished_at'>,
  now: number,
): number | null {
  if (isDuration(deployment.duration_ms)) return deployment.duration_ms;
  const start = startMsOf(deployment);
  if (start === null) return null;
  const end = parseTimestamp(deployment.finished_at)?.getTime() ?? now;
  return end - start;
}

/** How long a step took, or has been running at `now`; null when nothing tells. */
export function stepElapsedMs(
  step: Pick<DeploymentStep, 'duration_ms' | 'started_at'>,
  now: number,
): number | null {
  if (isDuration(step.duration_ms)) return step.duration_ms;
  const start = parseTimestamp(step.started_at)?.getTime();
  return start === undefined ? null : now - start;
}
