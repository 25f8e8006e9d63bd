import { FolderGit2, History, Server } from 'lucide-react';
import { countLabel, formatDate, formatDateTime } from '../../../core/format';
import type { ActivityEvent, Environment, Project } from '@vantor/contract';
import { routes } from '../../../core/routes';
import {
  activityKindStyle,
  EmptyState,
  IconCircle,
  PanelLink,
  RelativeTime,
  RowsSkeleton,
  SectionCard,
} from '../../../kit';
import { EnvironmentDot, KindPill } from './environment-marks';
import { ProjectSummaryCards } from './project-summary-cards';
import type { ProjectContext } from './use-project-context';

const RECENT_ACTIVITIES = 8;

function EnvironmentRows({ environments }: { environments: readonly Environment[] }) {
  if (environments.length === 0) {
    return (
      <EmptyState
        size="sm"
        title="No environments"
        description="Bind a branch to a URL to give this project somewhere to deploy."
      />
    );
  }
  return (
    <ul className="flex flex-col">
      {environments.map((environment) => (
        <li key={environment.id} className="flex h-[30px] items-center gap-2">
          <EnvironmentDot status={environment.status} />
          <span className="truncate text-base text-fg">{environment.name}</span>
          <span className="truncate font-mono text-sm text-fg-muted">{environment.branch}</span>
          <span className="ml-auto">
            <KindPill kind={environment.kind} />
          </span>
        </li>
      ))}
    </ul>
  );
}

function ActivityRows({ activities }: { activities: readonly ActivityEvent[] }) {
  if (activities.length === 0) {
    return (
      <EmptyState
        size="sm"
        title="Nothing has happened yet"
        description="Pushes, reviews and deployments in this project will show up here."
      />
    );
  }
  return (
    <ul className="flex flex-col gap-2">
      {activities.slice(0, RECENT_ACTIVITIES).map((activity) => {
        const style = activityKindStyle(activity.kind);
        const Icon = style.icon;
        return (
          <li key={activity.id} className="flex items-center gap-2">
            <IconCircle tone={style.tone} size="md" icon={<Icon />} />
            <span className="min-w-0 flex-1 truncate text-base text-fg">{activity.title}</span>
            <RelativeTime value={activity.created_at} className="text-sm text-fg-muted" />
          </li>
        );
      })}
    </ul>
  );
}

export function OverviewTab({ project, context }: { project: Project; context: ProjectContext }) {
  const { repositories, environments, activities } = context;
  const repositoryCount = repositories.data?.length ?? 0;
  const environmentList = environments.data ?? [];
  return (
    <div className="flex flex-col gap-4">
      <ProjectSummaryCards
        loading={repositories.isPending || environments.isPending || activities.isPending}
        repositories={repositoryCount}
        openPullRequests={context.openPullRequests}
        environments={environmentList.length}
        activeEnvironments={environmentList.filter((entry) => entry.status === 'active').length}
        members={context.members.length}
      />
      <div className="grid gap-4 xl:grid-cols-2">
        <SectionCard title="About" icon={<FolderGit2 />}>
          <p className="text-base whitespace-pre-wrap text-fg-2">
            {project.description ||
              'This project has no description yet. Add one from the Settings tab.'}
          </p>
          <dl className="mt-3 grid grid-cols-[auto_1fr] gap-x-4 gap-y-1 text-sm">
            <dt className="text-fg-3">Slug</dt>
            <dd className="font-mono text-fg">{project.slug}</dd>
            <dt className="text-fg-3">Created</dt>
            <dd className="text-fg" title={formatDateTime(project.created_at)}>
              {formatDate(project.created_at)}
            </dd>
            <dt className="text-fg-3">Repositories</dt>
            <dd className="text-fg">{countLabel(repositoryCount, 'repository', 'repositories')}</dd>
          </dl>
        </SectionCard>
        <SectionCard
          title="Environments"
          icon={<Server />}
          actions={<PanelLink to={routes.environments()}>Manage</PanelLink>}
        >
          {environments.isPending ? (
            <RowsSkeleton rows={3} height={30} />
          ) : (
            <EnvironmentRows environments={environmentList} />
          )}
        </SectionCard>
      </div>
      <SectionCard
        title="Recent activity"
        icon={<History />}
        actions={<PanelLink to={routes.activity()}>View all activity</PanelLink>}
      >
        {activities.isPending ? (
          <RowsSkeleton rows={5} height={24} />
        ) : (
          <ActivityRows activities={activities.data ?? []} />
        )}
      </SectionCard>
    </div>
  );
}
