import { formatDuration } from '../../../../core/format';
import { useNow } from '../../../../core/hooks';
import type { DeploymentStep } from '@vantor/contract';
import { cx } from '../../../../kit';
import { stepElapsedMs } from '../deployment-timing';
import { StepStatusIcon } from '../status-icon';

function stepTime(step: DeploymentStep, now: number): string {
  switch (step.status) {
    case 'running': {
      const elapsed = stepElapsedMs(step, now);
      return elapsed === null ? 'running' : formatDuration(elapsed);
    }
    case 'pending':
      return '—';
    case 'skipped':
      return 'skipped';
    default:
      return formatDuration(step.duration_ms);
  }
}

/** The steps of a run, one short row each; a running step's time counts up by the second. */
export function StepList({ steps }: { steps: readonly DeploymentStep[] }) {
  const running = steps.some((step) => step.status === 'running');
  const now = useNow(running ? 1_000 : undefined);
  return (
    <section aria-label="Steps" className="flex min-w-0 flex-col gap-1.5">
      <h4 className="text-sm font-medium text-fg-2">Steps</h4>
      {steps.length === 0 ? (
        <p className="text-sm text-fg-muted">No steps reported yet.</p>
      ) : (
        <ol className="flex flex-col">
          {steps.map((step, index) => {
            const quiet = step.status === 'pending' || step.status === 'skipped';
            const isRunning = step.status === 'running';
            return (
              <li
                key={`${index}:${step.name}`}
                className={cx(
                  'relative flex h-7 items-center gap-2 overflow-hidden rounded-sm px-1.5 text-sm',
                  isRunning && 'bg-info-subtle',
                )}
              >
                <StepStatusIcon status={step.status} />
                <span
                  className={cx(
                    'min-w-0 flex-1 truncate',
                    quiet ? 'text-fg-muted' : 'text-fg',
                    isRunning && 'font-medium text-fg-strong',
                  )}
                >
                  {step.name}
                </span>
                <span
                  className={cx(
                    'shrink-0 text-xs tabular-nums',
                    isRunning ? 'text-info' : 'text-fg-3',
                  )}
                >
                  {stepTime(step, now)}
                </span>
                {isRunning && (
                  <span
                    aria-hidden
                    className="absolute inset-x-0 bottom-0 h-[3px] animate-progress-stripes bg-info bg-stripes"
                  />
                )}
              </li>
            );
          })}
        </ol>
      )}
    </section>
  );
}
