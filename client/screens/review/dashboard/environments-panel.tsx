import { Lock, Server } from 'lucide-react';
import { Link } from 'react-router';
import { shortSha } from '../../../core/format';
import type { Deployment, Environment } from '@vantor/contract';
import { routes } from '../../../core/routes';
import { EnvironmentKind, EnvironmentStatus } from '../../../core/vocabulary';
import {
  Badge,
  Button,
  ButtonLink,
  cx,
  ExternalLink,
  focusRing,
  PanelLink,
  RelativeTime,
  Skeleton,
  StatusDot,
  Tooltip,
} from '../../../kit';
import { BranchLabel } from '../../shared/pull-requests/branch-label';
import { deploymentStart } from './dashboard-series';
import { DashboardSection, type PanelState } from './dashboard-section';

/** The commit of each environment's latest run, by start time. */
export function latestCommits(deployments: readonly Deployment[]): ReadonlyMap<string, string> {
  const latest = new Map<string, { at: number; sha: string }>();
  for (const run of deployments) {
    const at = deploymentStart(run) ?? 0;
    const known = latest.get(run.environment_id);
    if (!known || at > known.at) latest.set(run.environment_id, { at, sha: run.commit_sha });
  }
  return new Map([...latest].map(([id, { sha }]) => [id, sha]));
}

const withoutScheme = (url: string) => url.replace(/^[a-z][a-z0-9+.-]*:\/\//i, '');

function EnvironmentCard({
  environment,
  commit,
  onDeploy,
}: {
  environment: Environment;
  commit: string | null;
  onDeploy: () => void;
}) {
  const status = environment.status;
  return (
    <li className="flex min-w-0 flex-col gap-2 rounded-md border border-line-subtle bg-surface-2/40 p-3">
      <div className="flex min-w-0 items-center gap-2">
        <StatusDot
          tone={EnvironmentStatus.tone(status) ?? 'neutral'}
          label={EnvironmentStatus.label(status) ?? status}
          pulse={status === 'deploying'}
        />
        <Link
          to={routes.environments()}
          className={cx(
            'min-w-0 truncate rounded-sm text-base font-medium text-fg hover:underline',
            focusRing,
          )}
        >
          {environment.name}
        </Link>
        <Badge size="xs" tone={EnvironmentKind.tone(environment.kind) ?? 'neutral'}>
          {EnvironmentKind.label(environment.kind) ?? environment.kind}
        </Badge>
        {environment.protected && (
          <Tooltip content="Protected — deployments must be confirmed">
            <span
              tabIndex={0}
              role="img"
              aria-label="Protected environment"
              className={cx('rounded-sm text-fg-3', focusRing)}
            >
              <Lock aria-hidden className="size-3.5" />
            </span>
          </Tooltip>
        )}
      </div>
      <div className="flex min-w-0 flex-wrap items-center gap-x-2 gap-y-1 text-sm text-fg-3">
        <BranchLabel name={environment.branch} maxWidth={160} />
        {commit ? (
          <Tooltip content={commit}>
            <span tabIndex={0} className={cx('rounded-sm font-mono', focusRing)}>
              {shortSha(commit)}
            </span>
          </Tooltip>
        ) : (
          <span>never deployed</span>
        )}
        <span>
          {environment.last_deployed_at ? (
            <>
              deployed <RelativeTime value={environment.last_deployed_at} />
            </>
          ) : (
            'not deployed yet'
          )}
        </span>
      </div>
      <div className="flex min-w-0 items-center justify-between gap-2">
        {environment.url ? (
          <ExternalLink href={environment.url} className="min-w-0 truncate text-sm">
            {withoutScheme(environment.url)}
          </ExternalLink>
        ) : (
          <span className="text-sm text-fg-muted">No public URL</span>
        )}
        <Button size="sm" onClick={onDeploy}>
          Deploy
        </Button>
      </div>
    </li>
  );
}

export function EnvironmentsPanel({
  environments,
  deployments,
  state,
  onDeploy,
}: {
  environments: readonly Environment[];
  deployments: readonly Deployment[];
  state: PanelState;
  onDeploy: (environmentId: string) => void;
}) {
  const commits = latestCommits(deployments);
  const grid = 'grid grid-cols-1 gap-3 p-3 min-[640px]:grid-cols-2 min-[1800px]:grid-cols-3';
  return (
    <DashboardSection
      title="Environments"
      count={environments.length}
      index={6}
      state={state}
      errorTitle="Environments could not be loaded"
      isEmpty={environments.length === 0}
      actions={<PanelLink to={routes.environments()}>View all</PanelLink>}
      skeleton={
        <div className={grid}>
          {[0, 1, 2].map((index) => (
            <Skeleton key={index} shape="block" className="h-[104px]" />
          ))}
        </div>
      }
      empty={{
        icon: <Server />,
        title: 'No environments yet',
        description: 'Bind a branch to a URL and every push can ship itself.',
        action: (
          <ButtonLink size="sm" to={routes.environments()}>
            Create an environment
          </ButtonLink>
        ),
      }}
    >
      <ul className={grid}>
        {environments.map((environment) => (
          <EnvironmentCard
            key={environment.id}
            environment={environment}
            commit={environment.commit_sha || commits.get(environment.id) || null}
            onDeploy={() => onDeploy(environment.id)}
          />
        ))}
      </ul>
    </DashboardSection>
  );
}
