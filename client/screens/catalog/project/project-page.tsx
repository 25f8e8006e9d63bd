import { FolderGit2, Plus, Server, Settings, Users } from 'lucide-react';
import { useState } from 'react';
import { useParams } from 'react-router';
import { ApiError } from '../../../core/api';
import { countLabel, formatCount, formatDate } from '../../../core/format';
import { useAddressTab } from '../../../core/hooks';
import { useProject } from '../../../core/projects';
import { useSessionReady } from '../../../core/query';
import { routes } from '../../../core/routes';
import { useWorkspaceStore } from '../../../core/workspace';
import {
  Button,
  ButtonLink,
  EmptyState,
  ErrorState,
  PageHeader,
  Tabs,
  TabsContent,
  TabsList,
  TabsTrigger,
} from '../../../kit';
import { NewRepositoryDialog } from '../../shared/new-repository/new-repository-dialog';
import { useProjectLive } from './use-project-live';
import { EnvironmentsTab } from './environments-tab';
import { MembersTab } from './members-tab';
import { OverviewTab } from './overview-tab';
import { DEFAULT_PROJECT_TAB, PROJECT_TABS } from './project-tabs';
import { ProjectSkeleton } from './project-skeleton';
import { RepositoriesTab } from './repositories-tab';
import { SettingsTab } from './settings-tab';
import { useProjectContext } from './use-project-context';

const isNotFound = (error: unknown) => error instanceof ApiError && error.status === 404;

/** One project: overview, repositories, environments, members and settings. */
export function ProjectDetailPage() {
  const { projectId = '' } = useParams();
  const [tab, selectTab] = useAddressTab(PROJECT_TABS, DEFAULT_PROJECT_TAB);

  const ready = useSessionReady();
  const query = useProject(projectId, { enabled: ready });
  const project = query.data;
  const context = useProjectContext(projectId, project);
  useProjectLive(projectId);
  const selectProject = useWorkspaceStore((state) => state.selectProject);
  const [adding, setAdding] = useState(false);
  const newRepository = () => {
    selectProject(projectId);
    setAdding(true);
  };

  if (query.isPending) return <ProjectSkeleton />;
  if ((query.isError && isNotFound(query.error)) || (query.isSuccess && !project)) {
    return (
      <EmptyState
        icon={<FolderGit2 />}
        title="This project does not exist"
        description="It may have been deleted, or the link points at another organization."
        action={
          <ButtonLink size="sm" to={routes.projects()}>
            Back to projects
          </ButtonLink>
        }
      />
    );
  }
  if (!project) {
    return (
      <ErrorState
        title="This project could not be loaded"
        error={query.error}
        onRetry={() => void query.refetch()}
      />
    );
  }

  const repositoryCount = context.repositories.data?.length ?? 0;
  const environmentCount = context.environments.data?.length ?? 0;
  return (
    <div className="flex h-full min-h-0 flex-col gap-3">
      <PageHeader
        breadcrumbs={[{ label: 'Projects', route: routes.projects() }, { label: project.name }]}
        title={project.name}
        meta={
          <>
            <span className="font-mono">{project.slug}</span>
            <span aria-hidden>·</span>
            <span>{countLabel(repositoryCount, 'repository', 'repositories')}</span>
            <span aria-hidden>·</span>
            <span>{countLabel(environmentCount, 'environment')}</span>
            <span aria-hidden>·</span>
            <span>created {formatDate(project.created_at)}</span>
          </>
        }
        actions={
          <Button
            variant="primary"
            leftIcon={<Plus className="size-3.5" />}
            onClick={newRepository}
          >
            New repository
          </Button>
        }
      />
      <Tabs value={tab} onValueChange={selectTab} className="flex min-h-0 flex-1 flex-col">
        <TabsList aria-label="Project sections">
          <TabsTrigger value="overview">Overview</TabsTrigger>
          <TabsTrigger
            value="repositories"
            icon={<FolderGit2 />}
            count={formatCount(repositoryCount)}
          >
            Repositories
          </TabsTrigger>
          <TabsTrigger value="environments" icon={<Server />} count={formatCount(environmentCount)}>
            Environments
          </TabsTrigger>
          <TabsTrigger value="members" icon={<Users />} count={formatCount(context.members.length)}>
            Members
          </TabsTrigger>
          <TabsTrigger value="settings" icon={<Settings />}>
            Settings
          </TabsTrigger>
        </TabsList>
        <div className="min-h-0 flex-1 overflow-y-auto py-4">
          <TabsContent value="overview">
            <OverviewTab project={project} context={context} />
          </TabsContent>
          <TabsContent value="repositories">
            <RepositoriesTab context={context} onNewRepository={newRepository} />
          </TabsContent>
          <TabsContent value="environments">
            <EnvironmentsTab context={context} />
          </TabsContent>
          <TabsContent value="members">
            <MembersTab context={context} />
          </TabsContent>
          <TabsContent value="settings">
            <SettingsTab project={project} context={context} />
          </TabsContent>
        </div>
      </Tabs>
      <NewRepositoryDialog open={adding} onOpenChange={setAdding} />
    </div>
  );
}
