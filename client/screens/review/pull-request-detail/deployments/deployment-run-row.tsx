import { ExternalLink, RotateCw } from 'lucide-react';
import { Link } from 'react-router';
import { openExternal } from '../../../../core/bridge';
import { firstLine, formatDuration, shortSha } from '../../../../core/format';
import type { Deployment } from '@vantor/contract';
import { routes } from '../../../../core/routes';
import {
  Button,
  cx,
  focusRing,
  isExternalAddress,
  RelativeTime,
  StatusPill,
} from '../../../../kit';
import { DisabledReasonButton } from '../../../shared/delivery/disabled-reason-button';
import { BranchLabel } from '../../../shared/pull-requests/branch-label';

/** One run of the pull request's branch, with a way to ship the same commit again. */
export function DeploymentRunRow({
  run,
  redeployBlocker,
  redeploying,
  onRedeploy,
  tickMs,
}: {
  run: Deployment;
  /** Why it cannot be redeployed, or null. */
  redeployBlocker: string | null;
  /** A redeploy of the same branch is running. */
  redeploying: boolean;
  onRedeploy: (run: Deployment) => void;
  tickMs: number;
}) {
  // Only a web address is opened; anything else the server sends counts as none.
  const url = run.url && isExternalAddress(run.url) ? run.url : null;
  return (
    <div className="flex flex-col gap-1.5 px-3.5 py-2.5">
      <div className="flex min-w-0 items-center gap-2">
        <Link
          to={routes.deployment(run.id)}
          className={cx(
            'truncate rounded-sm text-base font-medium text-fg hover:underline',
            focusRing,
          )}
        >
          {run.environment_name}
        </Link>
        <StatusPill kind="deployment" status={run.status} dot size="xs" />
        <span className="ml-auto shrink-0 text-sm text-fg-3 tabular-nums">
          {formatDuration(run.duration_ms)}
        </span>
      </div>
      <div className="flex min-w-0 items-center gap-2 text-sm text-fg-3">
        <BranchLabel name={run.branch} maxWidth={220} />
        <code className="shrink-0 font-mono text-fg-2">{shortSha(run.commit_sha)}</code>
        <span className="min-w-0 flex-1 truncate">{firstLine(run.commit_message)}</span>
        <RelativeTime value={run.created_at} tickMs={tickMs} className="shrink-0" />
      </div>
      <div className="flex min-w-0 items-center gap-2">
        {url ? (
          <Button
            variant="ghost"
            size="sm"
            className="-ml-2 min-w-0"
            leftIcon={<ExternalLink className="size-3.5" />}
            onClick={() => void openExternal(url)}
          >
            <span className="truncate">{url}</span>
          </Button>
        ) : (
          <span className="text-sm text-fg-muted">No public URL</span>
        )}
        <div className="ml-auto shrink-0">
          <DisabledReasonButton
            size="sm"
            variant="secondary"
            leftIcon={<RotateCw className="size-3.5" />}
            loading={redeploying}
            disabledReason={redeployBlocker}
            aria-label={`Redeploy ${shortSha(run.commit_sha)} to ${run.environment_name}`}
            onClick={() => onRedeploy(run)}
          >
            Redeploy
          </DisabledReasonButton>
        </div>
      </div>
    </div>
  );
}
