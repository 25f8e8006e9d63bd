import { ArrowDown, ArrowUp, GitBranch, ListChecks } from 'lucide-react';
import { Link } from 'react-router';
import { formatDuration } from '../../../core/format';
import type { Branch, CheckRun, Environment, PullRequest } from '@vantor/contract';
import { routes } from '../../../core/routes';
import { BranchStatus, CheckStatus } from '../../../core/vocabulary';
import {
  cx,
  focusRing,
  PanelLink,
  RelativeTime,
  Skeleton,
  StatusDot,
  StatusPill,
  Tooltip,
} from '../../../kit';
import { branchEnvironment } from './dashboard-focus';
import { DashboardSection, type PanelState } from './dashboard-section';

function BranchRow({
  branch,
  current,
  environment,
}: {
  branch: Branch;
  current: boolean;
  environment: Environment | undefined;
}) {
  return (
    <li
      aria-current={current ? 'true' : undefined}
      className={cx('flex flex-col gap-0.5 px-3.5 py-2', current && 'bg-accent-subtle/50')}
    >
      <div className="flex min-w-0 items-center gap-2">
        <StatusDot
          tone={BranchStatus.tone(branch.status) ?? 'neutral'}
          label={BranchStatus.label(branch.status) ?? branch.status}
          hollow={branch.status === 'clean' && !current}
        />
        <span className="min-w-0 flex-1 truncate font-mono text-sm text-fg">{branch.name}</span>
        {branch.ahead > 0 && (
          <Tooltip content={`${branch.ahead} ahead`}>
            <span
              tabIndex={0}
              className={cx(
                'inline-flex items-center text-xs text-success tabular-nums',
                focusRing,
              )}
            >
              <ArrowUp aria-hidden className="size-3" />
              {branch.ahead}
            </span>
          </Tooltip>
        )}
        {branch.behind > 0 && (
          <Tooltip content={`${branch.behind} behind`}>
            <span
              tabIndex={0}
              className={cx(
                'inline-flex items-center text-xs text-warning tabular-nums',
                focusRing,
              )}
            >
              <ArrowDown aria-hidden className="size-3" />
              {branch.behind}
            </span>
          </Tooltip>
        )}
      </div>
      <div className="flex min-w-0 items-center gap-1.5 pl-4 text-xs text-fg-3">
        {branch.last_commit_at ? (
          <RelativeTime value={branch.last_commit_at} />
        ) : (
          <span>no commits</span>
        )}
        {environment && (
          <>
            <span aria-hidden>·</span>
            <Tooltip content={`Deploys to ${environment.name}`}>
              <Link
                to={routes.environments()}
                className={cx('truncate rounded-sm hover:underline', focusRing)}
              >
                {environment.name}
              </Link>
            </Tooltip>
          </>
        )}
      </div>
    </li>
  );
}

export function BranchesPanel({
  branches,
  total,
  current,
  environments,
  repositoryId,
  state,
}: {
  branches: readonly Branch[];
  total: number;
  current: string | null;
  environments: readonly Environment[];
  repositoryId: string | null;
  state: PanelState;
}) {
  return (
    <DashboardSection
      title="Your branches"
      count={total}
      index={8}
      state={state}
      errorTitle="Branches could not be loaded"
      isEmpty={branches.length === 0}
      actions={repositoryId && <PanelLink to={routes.repository(repositoryId)}>All</PanelLink>}
      skeleton={[0, 1, 2, 3, 4].map((index) => (
        <div key={index} className="px-3.5 py-2.5">
          <Skeleton style={{ width: 160 - index * 12 }} />
        </div>
      ))}
      empty={{
        icon: <GitBranch />,
        title: 'No branches',
        description: repositoryId
          ? 'This repository has no branches yet.'
          : 'Pick a repository in the sidebar to see its branches.',
      }}
    >
      <ul>
        {branches.map((branch) => (
          <BranchRow
            key={branch.id}
            branch={branch}
            current={branch.name === current}
            environment={branchEnvironment(branch, environments)}
          />
        ))}
      </ul>
    </DashboardSection>
  );
}

export function ChecksPanel({
  focus,
  checks,
  state,
}: {
  focus: PullRequest | null;
  checks: readonly CheckRun[];
  state: PanelState;
}) {
  return (
    <DashboardSection
      title="Checks"
      index={9}
      state={state}
      errorTitle="Checks could not be loaded"
      isEmpty={checks.length === 0}
      actions={
        focus && (
          <>
            <StatusPill kind="check" status={focus.checks_summary?.status ?? 'queued'} size="sm" />
            <PanelLink to={routes.pullRequest(focus.id)}>#{focus.number}</PanelLink>
          </>
        )
      }
      skeleton={[0, 1, 2, 3].map((index) => (
        <div key={index} className="px-3.5 py-2.5">
          <Skeleton style={{ width: 180 - index * 16 }} />
        </div>
      ))}
      empty={
        focus
          ? {
              icon: <ListChecks />,
              title: 'No checks configured',
              description: `#${focus.number} has no CI runs attached.`,
            }
          : {
              icon: <ListChecks />,
              title: 'No checks running',
              description: 'Open a pull request and its CI run will report here.',
            }
      }
    >
      <ul>
        {checks.map((check) => (
          <li key={check.id} className="flex items-center gap-2 px-3.5 py-2">
            <StatusDot
              tone={CheckStatus.tone(check.status) ?? 'neutral'}
              label={CheckStatus.label(check.status) ?? check.status}
              pulse={check.status === 'in_progress'}
            />
            <span className="min-w-0 flex-1 truncate text-sm text-fg">{check.name}</span>
            <span className="shrink-0 text-xs text-fg-3 tabular-nums">
              {formatDuration(check.duration_ms)}
            </span>
          </li>
        ))}
      </ul>
    </DashboardSection>
  );
}
