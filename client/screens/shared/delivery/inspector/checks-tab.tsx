import { Ban, CheckCircle2, Clock, ExternalLink, MinusCircle, XCircle } from 'lucide-react';
import type { ReactNode } from 'react';
import { Link } from 'react-router';
import { openExternal } from '../../../../core/bridge';
import { formatDuration } from '../../../../core/format';
import type { CheckRun, Deployment } from '@vantor/contract';
import { routes } from '../../../../core/routes';
import { CheckStatus } from '../../../../core/vocabulary';
import { EmptyState, Skeleton, Spinner } from '../../../../kit';
import type { DeploymentChecks } from '../api/get-deployment-checks';
import { DisabledReasonIconButton } from '../disabled-reason-button';
import { RequestErrorPanel } from '../request-error-panel';

const SKELETON_ROWS = 5;

function checkGlyph(status: string): ReactNode {
  switch (status) {
    case 'in_progress':
      return <Spinner size="sm" className="text-info" label={null} />;
    case 'success':
      return <CheckCircle2 className="size-3.5 text-success" />;
    case 'failure':
      return <XCircle className="size-3.5 text-danger" />;
    case 'cancelled':
      return <Ban className="size-3.5 text-fg-muted" />;
    case 'skipped':
      return <MinusCircle className="size-3.5 text-fg-muted" />;
    default:
      return <Clock className="size-3.5 text-fg-muted" />;
  }
}

function CheckRow({ check }: { check: CheckRun }) {
  return (
    <li className="flex h-8 items-center gap-2.5 px-3.5 text-sm">
      <span
        role="img"
        aria-label={CheckStatus.label(check.status) ?? check.status}
        className="inline-flex size-3.5 shrink-0 items-center justify-center"
      >
        {checkGlyph(check.status)}
      </span>
      <span className="min-w-0 flex-1 truncate text-fg">{check.name}</span>
      {check.conclusion && (
        <span className="hidden max-w-[40%] truncate text-fg-3 @[420px]:inline">
          {check.conclusion}
        </span>
      )}
      <span className="shrink-0 text-xs text-fg-3 tabular-nums">
        {formatDuration(check.duration_ms)}
      </span>
      <DisabledReasonIconButton
        size="sm"
        label={`Open ${check.name} details`}
        icon={<ExternalLink />}
        disabledReason={check.details_url ? null : 'This provider did not publish a details URL.'}
        onClick={() => {
          if (check.details_url) void openExternal(check.details_url);
        }}
      />
    </li>
  );
}

/** The CI checks of the commit's pull request. */
export function ChecksTab({
  deployment,
  source,
}: {
  deployment: Deployment;
  source: DeploymentChecks;
}) {
  if (source.pending) {
    return (
      <div role="status" aria-busy="true" className="flex flex-col gap-3 p-3.5">
        <span className="sr-only">Loading checks…</span>
        {Array.from({ length: SKELETON_ROWS }, (_, index) => (
          <Skeleton key={index} className="h-4" />
        ))}
      </div>
    );
  }
  if (source.error) {
    return (
      <RequestErrorPanel
        title="The checks could not be loaded"
        error={source.error}
        onRetry={source.retry}
      />
    );
  }
  if (deployment.pull_request_number === null) {
    return (
      <EmptyState
        size="sm"
        title="No pull request"
        description="This deployment was triggered outside a pull request, so no CI checks are attached to its commit."
      />
    );
  }
  const checks = source.checks ?? [];
  return (
    <div className="@container flex flex-col">
      {checks.length === 0 ? (
        <EmptyState
          size="sm"
          title="No checks reported"
          description="The CI provider has not reported any runs for this commit yet."
        />
      ) : (
        <ul aria-label="Checks" className="divide-y divide-line-subtle py-1">
          {checks.map((check) => (
            <CheckRow key={check.id} check={check} />
          ))}
        </ul>
      )}
      {source.pullRequest && (
        <Link
          to={routes.pullRequest(source.pullRequest.id)}
          className="mx-3.5 my-2 self-start text-sm text-fg-link hover:underline"
        >
          View pull request #{source.pullRequest.number}
        </Link>
      )}
    </div>
  );
}
