import type { UseQueryResult } from '@tanstack/react-query';
import { ExternalLink, Server, ShieldCheck, Zap } from 'lucide-react';
import { Link } from 'react-router';
import { openExternal } from '../../../../core/bridge';
import type { Branch, Environment, Page } from '@vantor/contract';
import { routes } from '../../../../core/routes';
import { EnvironmentKind } from '../../../../core/vocabulary';
import {
  Button,
  ButtonLink,
  cx,
  EmptyState,
  focusRing,
  Panel,
  PanelHeader,
  Pill,
  ReasonTooltip,
  RelativeTime,
  SectionError,
  StatusPill,
} from '../../../../kit';

const GRID = 'grid grid-cols-[repeat(auto-fill,minmax(320px,1fr))] gap-3';

/** Addresses open only when they are web addresses. */
const webAddress = (url: string | null): string | null =>
  url && /^https?:\/\//i.test(url) ? url : null;

function EnvironmentCard({
  environment,
  branchHere,
}: {
  environment: Environment;
  branchHere: boolean;
}) {
  const address = webAddress(environment.url);
  return (
    <Panel className="flex flex-col">
      <PanelHeader
        title={environment.name}
        description={EnvironmentKind.label(environment.kind) ?? environment.kind}
        actions={<StatusPill kind="environment" status={environment.status} withIcon />}
      />
      <div className="flex flex-1 flex-col gap-2 p-3.5 text-sm">
        <div className="flex flex-wrap items-center gap-1.5">
          <span className="font-mono text-fg">{environment.branch}</span>
          {branchHere ? (
            <Pill size="xs" tone="accent">
              in this repository
            </Pill>
          ) : (
            <Pill size="xs" tone="neutral" variant="outline">
              branch not here
            </Pill>
          )}
          {environment.protected && (
            <Pill size="xs" tone="success" icon={<ShieldCheck />}>
              protected
            </Pill>
          )}
          {environment.auto_deploy && (
            <Pill size="xs" tone="info" icon={<Zap />}>
              auto-deploy
            </Pill>
          )}
        </div>
        {environment.url ? (
          <span className="truncate font-mono text-accent-text">{environment.url}</span>
        ) : (
          <span className="text-fg-3">No URL configured.</span>
        )}
        <span className="text-fg-3">
          {environment.last_deployed_at ? (
            <>
              Deployed <RelativeTime value={environment.last_deployed_at} />
            </>
          ) : (
            'Never deployed'
          )}
        </span>
      </div>
      <div className="flex items-center justify-end gap-2 border-t border-line-subtle px-3.5 py-2">
        <ButtonLink to={routes.environments()} size="sm">
          Manage
        </ButtonLink>
        <ReasonTooltip reason={address ? null : 'This environment has no URL yet'}>
          <Button
            size="sm"
            leftIcon={<ExternalLink className="size-3.5" />}
            disabled={!address}
            onClick={() => address && void openExternal(address)}
          >
            Open
          </Button>
        </ReasonTooltip>
      </div>
    </Panel>
  );
}

export function EnvironmentsTab({
  environments,
  branches,
}: {
  environments: UseQueryResult<Page<Environment>>;
  branches: readonly Branch[] | undefined;
}) {
  if (environments.isPending) {
    return (
      <div role="status" aria-busy="true" className={GRID}>
        <span className="sr-only">Loading environments</span>
        {Array.from({ length: 4 }, (_, index) => (
          <div
            key={index}
            aria-hidden
            className="h-[168px] animate-pulse rounded-panel border border-line bg-surface motion-reduce:animate-none"
          />
        ))}
      </div>
    );
  }
  if (environments.isError) {
    return (
      <SectionError
        title="Could not load environments"
        error={environments.error}
        onRetry={() => void environments.refetch()}
      />
    );
  }
  const items = environments.data.items;
  if (items.length === 0) {
    return (
      <EmptyState
        icon={<Server />}
        title="No environments yet"
        description="This project has no environments, so nothing deploys automatically from this repository."
        action={
          <Link
            to={routes.environments()}
            className={cx('text-sm text-accent-text hover:underline', focusRing)}
          >
            Manage environments
          </Link>
        }
      />
    );
  }
  const names = new Set((branches ?? []).map((branch) => branch.name));
  return (
    <div className={GRID}>
      {items.map((environment) => (
        <EnvironmentCard
          key={environment.id}
          environment={environment}
          branchHere={names.has(environment.branch)}
        />
      ))}
    </div>
  );
}
