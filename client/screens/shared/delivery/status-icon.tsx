import { Ban, Check, CheckCircle2, Minus, RotateCcw, X } from 'lucide-react';
import type { ReactNode } from 'react';
import { cx, Spinner } from '../../../kit';
import { DeploymentStatus, StepStatus } from '../../../core/vocabulary';
import { isInProgress } from './deployment-timing';

function statusGlyph(status: string): ReactNode {
  if (isInProgress(status)) return <Spinner size="sm" tone="accent" label={null} />;
  switch (status) {
    case 'active':
      return <CheckCircle2 aria-hidden className="size-3.5 text-success" />;
    case 'failed':
      return <X aria-hidden className="size-3.5 text-danger" />;
    case 'rolled_back':
      return <RotateCcw aria-hidden className="size-3.5 text-warning" />;
    default:
      return <Ban aria-hidden className="size-3.5 text-fg-muted" />;
  }
}

/** A run's status as a 14 px mark; unless decorative it names the status. */
export function StatusIcon({
  status,
  decorative = false,
}: {
  status: string;
  decorative?: boolean;
}) {
  const label = DeploymentStatus.label(status) ?? status;
  return (
    <span
      role={decorative ? undefined : 'img'}
      aria-label={decorative ? undefined : label}
      aria-hidden={decorative || undefined}
      className="inline-flex size-3.5 shrink-0 items-center justify-center"
    >
      {statusGlyph(status)}
    </span>
  );
}

const badge = 'inline-flex size-4 items-center justify-center rounded-full [&_svg]:size-2.5';

function stepGlyph(status: string): ReactNode {
  switch (status) {
    case 'running':
      return <Spinner size="md" className="text-info" label={null} />;
    case 'success':
      return (
        <span className={cx(badge, 'bg-success-subtle text-success')}>
          <Check strokeWidth={3} />
        </span>
      );
    case 'failure':
      return (
        <span className={cx(badge, 'bg-danger-subtle text-danger')}>
          <X strokeWidth={3} />
        </span>
      );
    case 'skipped':
      return (
        <span className={cx(badge, 'bg-surface-2 text-fg-3')}>
          <Minus strokeWidth={3} />
        </span>
      );
    default:
      return <span className="size-2.5 rounded-full border-[1.5px] border-fg-muted" />;
  }
}

/** A step's status as a 16 px mark that names it. */
export function StepStatusIcon({ status }: { status: string }) {
  return (
    <span
      role="img"
      aria-label={StepStatus.label(status) ?? status}
      className="inline-flex size-4 shrink-0 items-center justify-center"
    >
      {stepGlyph(status)}
    </span>
  );
}
