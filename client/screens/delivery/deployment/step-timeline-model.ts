import { formatDuration } from '../../../core/format';
import type { DeploymentLogLine, DeploymentStep } from '@vantor/contract';
import { StepStatus } from '../../../core/vocabulary';
import { stepElapsedMs } from '../../shared/delivery/deployment-timing';

const NO_LINES: readonly DeploymentLogLine[] = [];

/**
 * The log lines of each step, in log order, by step name. Lines of no step belong to the full
 * log only.
 */
export function linesByStep(
  lines: readonly DeploymentLogLine[],
): ReadonlyMap<string, readonly DeploymentLogLine[]> {
  const byStep = new Map<string, DeploymentLogLine[]>();
  for (const line of lines) {
    if (typeof line.step !== 'string') continue;
    const group = byStep.get(line.step);
    if (group) group.push(line);
    else byStep.set(line.step, [line]);
  }
  return byStep;
}

export function linesOfStep(
  byStep: ReadonlyMap<string, readonly DeploymentLogLine[]>,
  step: Pick<DeploymentStep, 'name'>,
): readonly DeploymentLogLine[] {
  return byStep.get(step.name) ?? NO_LINES;
}

/** The status label, and the exit code when the step ended with a non-zero one. */
export function stepStatusText(step: Pick<DeploymentStep, 'status' | 'exit_code'>): string {
  const label = StepStatus.label(step.status) ?? step.status;
  const code = step.exit_code;
  return typeof code === 'number' && code !== 0 ? `${label} · exit ${code}` : label;
}

export interface StepTime {
  readonly text: string;
  readonly tone: 'muted' | 'info' | 'plain';
}

/** A pending step has no time yet; a running one counts up; the others show how long they took. */
export function stepTime(
  step: Pick<DeploymentStep, 'status' | 'duration_ms' | 'started_at'>,
  now: number,
): StepTime {
  switch (step.status) {
    case 'pending':
      return { text: '—', tone: 'muted' };
    case 'running':
      return { text: formatDuration(stepElapsedMs(step, now)), tone: 'info' };
    default:
      return { text: formatDuration(step.duration_ms), tone: 'plain' };
  }
}

/** A step that is running or has failed is where the reader looks first. */
export function stepStartsOpen(step: Pick<DeploymentStep, 'status'>): boolean {
  return step.status === 'running' || step.status === 'failure';
}
