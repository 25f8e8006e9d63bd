import { ExternalLink, RotateCw } from 'lucide-react';
import { openExternal } from '../../../../core/bridge';
import { formatDuration } from '../../../../core/format';
import type { CheckRun } from '@vantor/contract';
import { CheckStatus } from '../../../../core/vocabulary';
import { isExternalAddress, RelativeTime } from '../../../../kit';
import { DisabledReasonButton } from '../../../shared/delivery/disabled-reason-button';
import { CheckStatusIcon } from './check-status-icon';

export function isCheckRunning(check: Pick<CheckRun, 'status'>): boolean {
  return check.status === 'in_progress' || check.status === 'queued';
}

/** One check: status, name, outcome and time, duration, and its two actions. */
export function CheckRow({
  check,
  rerunning,
  onRerun,
  tickMs,
}: {
  check: CheckRun;
  /** Its re-run request is running. */
  rerunning: boolean;
  onRerun: (check: CheckRun) => void;
  tickMs: number;
}) {
  // Only a web address is opened; anything else the CI system sends counts as none.
  const detailsUrl =
    check.details_url && isExternalAddress(check.details_url) ? check.details_url : null;
  const outcome = check.conclusion || (CheckStatus.label(check.status) ?? check.status);

  return (
    <li className="flex min-h-11 items-center gap-3 px-3.5 py-1.5">
      <CheckStatusIcon status={check.status} />
      <div className="min-w-0 flex-1">
        <p className="truncate text-base font-medium text-fg">{check.name}</p>
        <p className="truncate text-sm text-fg-3">
          {outcome} ·{' '}
          {check.completed_at === null ? (
            <RelativeTime value={check.started_at} prefix="started" tickMs={tickMs} />
          ) : (
            <RelativeTime value={check.completed_at} tickMs={tickMs} />
          )}
        </p>
      </div>
      <span className="w-16 shrink-0 text-right text-sm text-fg-3 tabular-nums">
        {formatDuration(check.duration_ms)}
      </span>
      <DisabledReasonButton
        variant="ghost"
        size="sm"
        leftIcon={<RotateCw className="size-3.5" />}
        loading={rerunning}
        disabledReason={isCheckRunning(check) ? 'This check is still running.' : null}
        aria-label={`Re-run ${check.name}`}
        onClick={() => onRerun(check)}
      >
        Re-run
      </DisabledReasonButton>
      <DisabledReasonButton
        variant="ghost"
        size="sm"
        leftIcon={<ExternalLink className="size-3.5" />}
        disabledReason={detailsUrl ? null : 'This run did not report a details URL.'}
        aria-label={`Details of ${check.name}`}
        onClick={() => detailsUrl && void openExternal(detailsUrl)}
      >
        Details
      </DisabledReasonButton>
    </li>
  );
}
