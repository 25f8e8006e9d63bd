import { GitBranch, Server, ShieldCheck, Zap } from 'lucide-react';
import { shortSha } from '../../../core/format';
import type { Environment } from '@vantor/contract';
import { routes } from '../../../core/routes';
import { EnvironmentStatus } from '../../../core/vocabulary';
import {
  ButtonLink,
  EmptyState,
  ErrorState,
  ExternalLink,
  Panel,
  Pill,
  RelativeTime,
  Skeleton,
  Tooltip,
} from '../../../kit';
import { EnvironmentDot, KindPill } from './environment-marks';
import type { ProjectContext } from './use-project-context';

function EnvironmentPanel({ environment }: { environment: Environment }) {
  const tone = EnvironmentStatus.tone(environment.status) ?? 'neutral';
  return (
    <Panel className="flex flex-col gap-2 p-3">
      <div className="flex min-w-0 items-center gap-2">
        <EnvironmentDot status={environment.status} />
        <span className="truncate font-semibold text-fg">{environment.name}</span>
        <span className="ml-auto">
          <KindPill kind={environment.kind} />
        </span>
      </div>
      <p className="flex min-w-0 items-center gap-1 text-sm text-fg-2 [&_svg]:size-3">
        <GitBranch aria-hidden />
        <span className="truncate font-mono">{environment.branch}</span>
        {environment.commit_sha && (
          <span className="font-mono text-fg-muted"> · {shortSha(environment.commit_sha)}</span>
        )}
      </p>
      {environment.url ? (
        <ExternalLink href={environment.url} className="truncate text-sm" />
      ) : (
        <p className="text-sm text-fg-muted">No public URL</p>
      )}
      <div className="flex flex-wrap gap-1.5">
        <Pill tone={tone === 'muted' ? 'neutral' : tone}>
          {EnvironmentStatus.label(environment.status) ?? environment.status}
        </Pill>
        {environment.auto_deploy && (
          <Tooltip content="Every push to the bound branch deploys automatically">
            <Pill tone="info" icon={<Zap />} tabIndex={0}>
              Auto-deploy
            </Pill>
          </Tooltip>
        )}
        {environment.protected && (
          <Tooltip content="Deployments to this environment require an approval">
            <Pill tone="success" icon={<ShieldCheck />} tabIndex={0}>
              Protected
            </Pill>
          </Tooltip>
        )}
      </div>
      <div className="mt-1 flex items-center gap-2 border-t border-line-subtle pt-2 text-sm">
        {environment.last_deployed_at ? (
          <span className="text-fg-3">
            Deployed <RelativeTime value={environment.last_deployed_at} />
          </span>
        ) : (
          <span className="text-fg-muted">Never deployed</span>
        )}
        <span className="ml-auto">
          <ButtonLink size="sm" to={routes.environments()}>
            Manage
          </ButtonLink>
        </span>
      </div>
    </Panel>
  );
}

export function EnvironmentsTab({ context }: { context: ProjectContext }) {
  const { environments } = context;
  if (environments.isPending) {
    return (
      <div role="status" aria-label="Loading environments" className="grid gap-3 xl:grid-cols-2">
        {[0, 1, 2, 3].map((key) => (
          <Skeleton key={key} shape="block" className="h-[150px]" />
        ))}
      </div>
    );
  }
  if (environments.isError) {
    return (
      <ErrorState
        title="Environments could not be loaded"
        error={environments.error}
        onRetry={() => void environments.refetch()}
      />
    );
  }
  const list = environments.data ?? [];
  if (list.length === 0) {
    return (
      <Panel>
        <EmptyState
          icon={<Server />}
          title="No environments in this project"
          description="An environment binds a branch to a URL and a deployment target."
          action={
            <ButtonLink size="sm" to={routes.environments()} variant="primary">
              Open Environments
            </ButtonLink>
          }
        />
      </Panel>
    );
  }
  return (
    <div className="grid gap-3 xl:grid-cols-2">
      {list.map((environment) => (
        <EnvironmentPanel key={environment.id} environment={environment} />
      ))}
    </div>
  );
}
