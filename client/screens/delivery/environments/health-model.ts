import type { Deployment, DeploymentStep } from '@vantor/contract';
import type { Tone } from '../../../core/vocabulary';

export interface HealthStatus {
  readonly label: string;
  readonly tone: Tone;
  readonly pulse: boolean;
}

/** The health gate of a run: its first step whose name mentions "health". */
export function healthStep(deployment: Deployment | null): DeploymentStep | null {
  const steps: unknown = deployment?.steps;
  if (!Array.isArray(steps)) return null;
  return (
    (steps as DeploymentStep[]).find(
      (step) => typeof step?.name === 'string' && step.name.toLowerCase().includes('health'),
    ) ?? null
  );
}

export function healthStatus(step: DeploymentStep | null): HealthStatus {
  switch (step?.status) {
    case undefined:
      return { label: 'Never run', tone: 'neutral', pulse: false };
    case 'success':
      return { label: 'Passing', tone: 'success', pulse: false };
    case 'failure':
      return { label: 'Failing', tone: 'danger', pulse: false };
    case 'running':
      return { label: 'Checking', tone: 'warning', pulse: true };
    default:
      return { label: 'Skipped', tone: 'neutral', pulse: false };
  }
}

export function healthResult(step: DeploymentStep | null): string {
  if (!step) return 'The pipeline has not reached the health-check step for this environment.';
  const exit = typeof step.exit_code === 'number' ? ` (exit ${step.exit_code})` : '';
  if (step.status === 'success') return `Passed${exit}`;
  if (step.status === 'failure') return `Failed${exit}`;
  return step.status;
}

export function healthEndpoint(url: string | null): string | null {
  return url ? `${url.replace(/\/$/, '')}/healthz` : null;
}
