import { ChevronRight, ExternalLink, RotateCcw, RotateCw, Square } from 'lucide-react';
import { Fragment, type ReactNode } from 'react';
import { Link } from 'react-router';
import { openExternal } from '../../../core/bridge';
import { formatDuration, formatRelativeTime } from '../../../core/format';
import type { Deployment } from '@vantor/contract';
import { routes } from '../../../core/routes';
import { cx, focusRing, StatusPill } from '../../../kit';
import { deploymentElapsedMs, startTimeOf } from '../../shared/delivery/deployment-timing';
import { DisabledReasonButton } from '../../shared/delivery/disabled-reason-button';
import { environmentLabel } from '../../shared/delivery/environment-label';
import { openableUrl } from '../../shared/delivery/preview-host';
import type { ActionReasons } from './action-reasons';

/** Which action is waiting for the API. */
export interface PendingActions {
  readonly redeploying: boolean;
  readonly rollingBack: boolean;
  readonly cancelling: boolean;
}

function Breadcrumb({ deployment }: { deployment: Deployment }) {
  const chevron = <ChevronRight aria-hidden className="size-3 shrink-0 text-fg-muted" />;
  return (
    <nav aria-label="Breadcrumb" className="min-w-0">
      <ol className="flex min-w-0 items-center gap-1.5 text-sm text-fg-3">
        <li>
          <Link to={routes.deployments()} className={cx('rounded-sm hover:text-fg', focusRing)}>
            Deployments
          </Link>
        </li>
        <li aria-hidden>{chevron}</li>
        <li className="truncate">{environmentLabel(deployment.environment_name)}</li>
        <li aria-hidden>{chevron}</li>
        <li aria-current="page" className="font-mono text-fg-link">
          {deployment.short_sha}
        </li>
      </ol>
    </nav>
  );
}

/** Parts of a line with a centred dot between them. */
function DottedLine({ parts }: { parts: readonly ReactNode[] }) {
  return (
    <p className="flex min-w-0 flex-wrap items-center gap-x-1.5 text-sm text-fg-3">
      {parts.map((part, index) => (
        <Fragment key={index}>
          {index > 0 && <span aria-hidden>·</span>}
          {part}
        </Fragment>
      ))}
    </p>
  );
}

/** Where the run is, what it is, what can be done with it, and a line of who and when. */
export function DeploymentHeader({
  deployment,
  now,
  reasons,
  pending,
  onCancel,
  onRollback,
  onRedeploy,
}: {
  deployment: Deployment;
  now: number;
  reasons: ActionReasons;
  pending: PendingActions;
  onCancel: () => void;
  onRollback: () => void;
  onRedeploy: () => void;
}) {
  const busy = pending.redeploying || pending.rollingBack || pending.cancelling;
  const url = openableUrl(deployment.url);
  return (
    <header className="flex flex-col gap-1.5">
      <Breadcrumb deployment={deployment} />
      <div className="flex flex-wrap items-center gap-x-4 gap-y-2">
        {/* A long branch is cut before the actions move to a line of their own. */}
        <div className="flex min-w-[240px] flex-1 items-center gap-3">
          <h1 className="min-w-0 truncate text-xl font-semibold text-fg-strong">
            {deployment.branch}
          </h1>
          <StatusPill kind="deployment" status={deployment.status} />
        </div>
        <div className="ml-auto flex shrink-0 items-center gap-2">
          <DisabledReasonButton
            leftIcon={<ExternalLink className="size-3.5" />}
            disabledReason={reasons.openUrl}
            onClick={() => url && void openExternal(url)}
          >
            Open URL
          </DisabledReasonButton>
          <DisabledReasonButton
            leftIcon={<Square className="size-3.5" />}
            disabledReason={reasons.cancel}
            loading={pending.cancelling}
            disabled={busy}
            onClick={onCancel}
          >
            Cancel
          </DisabledReasonButton>
          <DisabledReasonButton
            leftIcon={<RotateCcw className="size-3.5" />}
            disabledReason={reasons.rollback}
            disabled={busy}
            onClick={onRollback}
          >
            Rollback
          </DisabledReasonButton>
          <DisabledReasonButton
            variant="primary"
            leftIcon={<RotateCw className="size-3.5" />}
            disabledReason={reasons.redeploy}
            loading={pending.redeploying}
            disabled={busy}
            onClick={onRedeploy}
          >
            Redeploy
          </DisabledReasonButton>
        </div>
      </div>
      <DottedLine
        parts={[
          <span key="message" className="max-w-[48ch] truncate text-fg-2">
            {deployment.commit_message}
          </span>,
          `triggered by ${deployment.triggered_by?.name ?? '—'}`,
          formatRelativeTime(startTimeOf(deployment), now),
          formatDuration(deploymentElapsedMs(deployment, now)),
        ]}
      />
    </header>
  );
}
