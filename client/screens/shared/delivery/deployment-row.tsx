import { Rocket } from 'lucide-react';
import type { KeyboardEvent } from 'react';
import { formatRelativeTime } from '../../../core/format';
import type { Deployment } from '@vantor/contract';
import { DeploymentStatus } from '../../../core/vocabulary';
import { cx, focusRing, toneClass } from '../../../kit';
import { startTimeOf } from './deployment-timing';
import { environmentLabel } from './environment-label';
import { StatusIcon } from './status-icon';

export interface DeploymentRowProps {
  deployment: Deployment;
  selected: boolean;
  onSelect: (deployment: Deployment) => void;
  /** The clock reading the relative start time is measured against. */
  now: number;
}

/** One run as an option of a list: branch, environment, status and when it started. */
export function DeploymentRow({ deployment, selected, onSelect, now }: DeploymentRowProps) {
  const status = DeploymentStatus.label(deployment.status) ?? deployment.status;
  const started = formatRelativeTime(startTimeOf(deployment), now);

  function onKeyDown(event: KeyboardEvent<HTMLDivElement>) {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    onSelect(deployment);
  }

  return (
    <div
      role="option"
      aria-selected={selected}
      tabIndex={selected ? 0 : -1}
      data-deployment-id={deployment.id}
      onClick={() => onSelect(deployment)}
      onKeyDown={onKeyDown}
      className={cx(
        'flex h-[50px] w-full cursor-default items-center gap-2.5 px-3 text-left transition-colors duration-(--duration-instant)',
        selected ? 'bg-accent-sel' : 'hover:bg-surface-2',
        focusRing,
      )}
    >
      <span
        aria-hidden
        className={cx(
          'flex size-7 shrink-0 items-center justify-center rounded-md [&_svg]:size-3.5',
          toneClass(DeploymentStatus.tone(deployment.status)),
        )}
      >
        <Rocket />
      </span>
      <span className="flex min-w-0 flex-1 flex-col">
        <span
          className={cx('truncate text-base font-medium', selected ? 'text-fg-strong' : 'text-fg')}
        >
          {deployment.branch}
        </span>
        <span className="truncate text-xs text-fg-muted">
          {environmentLabel(deployment.environment_name)}
        </span>
      </span>
      <span aria-hidden className="flex shrink-0 flex-col items-end gap-1">
        <StatusIcon status={deployment.status} decorative />
        <span className="text-xs text-fg-muted tabular-nums">{started}</span>
      </span>
      <span className="sr-only">{`${status}, ${deployment.short_sha}, ${started}`}</span>
    </div>
  );
}
