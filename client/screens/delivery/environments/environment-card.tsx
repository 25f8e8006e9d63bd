import { GitBranch, History, Settings, Trash2 } from 'lucide-react';
import { useNavigate } from 'react-router';
import { formatDuration, formatRelativeTime } from '../../../core/format';
import type { DeploymentTarget, Environment } from '@vantor/contract';
import { routes } from '../../../core/routes';
import { Avatar, Button, CopyButton, StatusDot, Tooltip } from '../../../kit';
import { DisabledReasonButton } from '../../shared/delivery/disabled-reason-button';
import { AutoDeploySwitch } from './auto-deploy-switch';
import {
  CommitDisplay,
  DeploymentStatusPill,
  EnvironmentStatusPill,
  KindBadge,
  ProtectedBadge,
  UrlDisplay,
} from './environment-displays';
import type { EnvironmentRuns } from './environment-model';
import { ReleaseButtons } from './release-buttons';
import { targetKindLabel } from './targets/target-fields';
import type { EnvironmentActions } from './use-environment-actions';

const dotTone = (status: string) =>
  status === 'active'
    ? 'success'
    : status === 'failed'
      ? 'danger'
      : status === 'deploying'
        ? 'info'
        : 'muted';

function LastDeploy({ runs, now }: { runs: EnvironmentRuns; now: number }) {
  const last = runs.last;
  if (!last) return <p className="text-xs text-fg-muted">Never deployed</p>;
  return (
    <p className="flex min-w-0 items-center gap-1.5 text-xs text-fg-3">
      <span>Last deploy</span>
      <DeploymentStatusPill status={last.status} />
      <span>{formatRelativeTime(last.finished_at ?? last.created_at, now)}</span>
      <span aria-hidden>·</span>
      <Avatar size={16} name={last.triggered_by?.name ?? ''} src={last.triggered_by?.avatar_url} />
      <span className="truncate">{last.triggered_by?.name}</span>
      {typeof last.duration_ms === 'number' && (
        <>
          <span aria-hidden>·</span>
          <span>{formatDuration(last.duration_ms)}</span>
        </>
      )}
    </p>
  );
}

export interface EnvironmentCardProps {
  environment: Environment;
  runs: EnvironmentRuns;
  target: DeploymentTarget | null;
  actions: EnvironmentActions;
  now: number;
  onOpen: (environment: Environment) => void;
  onSettings: (environment: Environment) => void;
  onDestroy: (environment: Environment) => void;
}

export function EnvironmentCard({
  environment,
  runs,
  target,
  actions,
  now,
  onOpen,
  onSettings,
  onDestroy,
}: EnvironmentCardProps) {
  const navigate = useNavigate();
  const last = runs.last;
  return (
    <article
      aria-label={environment.name}
      className="flex min-w-0 flex-col gap-2.5 rounded-panel border border-line bg-surface p-3.5"
    >
      <header className="flex min-w-0 items-center gap-2">
        <StatusDot
          tone={dotTone(environment.status)}
          pulse={environment.status === 'deploying'}
          label={environment.status}
        />
        <Tooltip content={environment.name}>
          <button
            type="button"
            className="truncate rounded-sm text-base font-semibold text-fg hover:underline focus-visible:ring-2 focus-visible:ring-accent focus-visible:outline-none"
            onClick={() => onOpen(environment)}
          >
            {environment.name}
          </button>
        </Tooltip>
        <KindBadge kind={environment.kind} />
        {environment.protected && <ProtectedBadge />}
        <EnvironmentStatusPill status={environment.status} />
        <div className="ml-auto flex shrink-0 items-center gap-1.5">
          <Tooltip content="Deploy automatically on every push to the tracked branch">
            <span className="text-xs text-fg-3">Auto-deploy</span>
          </Tooltip>
          <AutoDeploySwitch environment={environment} actions={actions} />
        </div>
      </header>
      <div className="flex min-w-0 items-center gap-3 text-sm text-fg-2">
        <Tooltip content={environment.branch}>
          <span className="inline-flex min-w-0 items-center gap-1 font-mono">
            <GitBranch aria-hidden className="size-3.5 shrink-0 text-fg-3" />
            <span className="truncate">{environment.branch}</span>
          </span>
        </Tooltip>
        <CommitDisplay sha={environment.commit_sha} />
        <span className="truncate text-fg-3">
          target{' '}
          <span className="text-fg-2">
            {target ? `${target.name} · ${targetKindLabel(target.kind)}` : 'none'}
          </span>
        </span>
      </div>
      <div className="flex min-w-0 items-center gap-1 rounded-md bg-surface-2 px-2 py-1">
        <UrlDisplay url={environment.url} className="flex-1" />
        {environment.slug !== '' && (
          <CopyButton value={environment.slug} label="Copy slug" size="xs" />
        )}
      </div>
      <LastDeploy runs={runs} now={now} />
      <footer className="flex flex-wrap items-center gap-1.5">
        <ReleaseButtons environment={environment} runs={runs} actions={actions} />
        <DisabledReasonButton
          size="sm"
          variant="ghost"
          leftIcon={<History className="size-3.5" />}
          disabledReason={last ? null : 'No deployment has run for this environment yet.'}
          hint="Open the deployment log"
          onClick={() => last && void navigate(routes.deployment(last.id))}
        >
          View logs
        </DisabledReasonButton>
        <Button
          size="sm"
          variant="ghost"
          leftIcon={<Settings className="size-3.5" />}
          onClick={() => onSettings(environment)}
        >
          Settings
        </Button>
        {environment.kind === 'preview' && (
          <div className="ml-auto">
            <DisabledReasonButton
              size="sm"
              variant="ghost"
              className="hover:bg-danger-subtle hover:text-danger"
              leftIcon={<Trash2 className="size-3.5" />}
              disabledReason={
                environment.protected ? 'Protected environments cannot be destroyed.' : null
              }
              hint="Destroy this preview environment and free its route"
              onClick={() => onDestroy(environment)}
            >
              Destroy
            </DisabledReasonButton>
          </div>
        )}
      </footer>
    </article>
  );
}
