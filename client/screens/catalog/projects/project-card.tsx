import { FolderGit2, GitPullRequest, Server } from 'lucide-react';
import { Link } from 'react-router';
import { countLabel } from '../../../core/format';
import type { ProjectSummary } from '../../../core/projects';
import type { Environment } from '@vantor/contract';
import { routes } from '../../../core/routes';
import { cx, RelativeTime, StaggeredItem, StatusDot, Tooltip } from '../../../kit';
import { EnvironmentKind, EnvironmentStatus } from '../../../core/vocabulary';

const SHOWN_ENVIRONMENTS = 4;

function EnvironmentChip({ environment }: { environment: Environment }) {
  const status = EnvironmentStatus.label(environment.status) ?? environment.status;
  const kind = EnvironmentKind.label(environment.kind) ?? environment.kind;
  return (
    <Tooltip content={`${kind} · ${status} · ${environment.branch}`}>
      <span className="inline-flex h-6 max-w-40 items-center gap-1.5 rounded-full border border-line bg-surface-2 px-2 text-xs text-fg-2">
        <StatusDot
          tone={EnvironmentStatus.tone(environment.status) ?? 'muted'}
          pulse={environment.status === 'deploying'}
          label={status}
        />
        <span className="truncate">{environment.name}</span>
      </span>
    </Tooltip>
  );
}

function EnvironmentChips({ environments }: { environments: readonly Environment[] }) {
  if (environments.length === 0) {
    return <p className="text-sm text-fg-muted">No environments</p>;
  }
  const others = environments.length - SHOWN_ENVIRONMENTS;
  return (
    <div className="flex flex-wrap items-center gap-1.5">
      {environments.slice(0, SHOWN_ENVIRONMENTS).map((environment) => (
        <EnvironmentChip key={environment.id} environment={environment} />
      ))}
      {others > 0 && <span className="text-xs text-fg-3">+{others} more</span>}
    </div>
  );
}

function Counter({ icon, count, label }: { icon: React.ReactNode; count: number; label: string }) {
  return (
    <span className="inline-flex items-center gap-1 text-sm text-fg-2 tabular-nums [&_svg]:size-3.5 [&_svg]:text-fg-3">
      {icon}
      <span aria-hidden="true">{count}</span>
      <span className="sr-only">{label}</span>
    </span>
  );
}

/** One project with what it holds; the whole card opens the project. */
export function ProjectCard({ summary, index }: { summary: ProjectSummary; index: number }) {
  const { project, repositories, environments, openPullRequests, lastActivityAt } = summary;
  return (
    <StaggeredItem index={index} className="flex w-full min-w-0">
      <Link
        to={routes.project(project.id)}
        className={cx(
          'flex w-full flex-col gap-3 rounded-lg border border-line bg-surface p-4 transition-colors',
          'hover:border-line-strong focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-accent',
        )}
      >
        <div className="flex items-start gap-3">
          <div className="min-w-0 flex-1">
            <h2 className="truncate text-md font-semibold text-fg">{project.name}</h2>
            <p className="truncate font-mono text-sm text-fg-muted">{project.slug}</p>
          </div>
          <span
            aria-hidden="true"
            className="grid size-8 shrink-0 place-items-center rounded-md bg-surface-2 text-fg-3 [&_svg]:size-4"
          >
            <FolderGit2 />
          </span>
        </div>
        <p className="line-clamp-2 min-h-[2lh] text-sm text-fg-2">
          {project.description.trim() || <span className="text-fg-muted">No description yet.</span>}
        </p>
        <EnvironmentChips environments={environments} />
        <div className="mt-auto flex items-center gap-4 border-t border-line-subtle pt-3">
          <Counter
            icon={<FolderGit2 />}
            count={repositories.length}
            label={countLabel(repositories.length, 'repository', 'repositories')}
          />
          <Counter
            icon={<Server />}
            count={environments.length}
            label={countLabel(environments.length, 'environment')}
          />
          <Counter
            icon={<GitPullRequest />}
            count={openPullRequests}
            label={countLabel(openPullRequests, 'open pull request')}
          />
          <span className="ml-auto text-xs text-fg-3">
            <RelativeTime value={lastActivityAt} fallback="No activity yet" />
          </span>
        </div>
      </Link>
    </StaggeredItem>
  );
}
