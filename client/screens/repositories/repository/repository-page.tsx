import { FolderX } from 'lucide-react';
import { useState } from 'react';
import { Link, useNavigate, useParams } from 'react-router';
import { isDesktop } from '../../../core/bridge';
import { useProject } from '../../../core/projects';
import { formatCount } from '../../../core/format';
import { useAddressTab } from '../../../core/hooks';
import { useBranches } from '../../../core/query';
import type { Repository } from '@vantor/contract';
import { routes } from '../../../core/routes';
import { useLocalRepositoryPath } from '../../../core/stores';
import { useVisitRepository, useWorkspaceStore } from '../../../core/workspace';
import {
  Button,
  cx,
  EmptyState,
  SectionError,
  focusRing,
  Tabs,
  TabsContent,
  TabsList,
  TabsTrigger,
} from '../../../kit';
import { CreatePullRequestDialog } from '../../shared/create-pull-request/create-pull-request-dialog';
import {
  useProjectEnvironmentPage,
  useRepositoryCommits,
  useRepositoryPullRequestPage,
  useRepositoryRecord,
} from './api/get-repository-detail';
import { BranchesTab } from './branches/branches-tab';
import { CommitsTab } from './commits/commits-tab';
import { EnvironmentsTab } from './environments/environments-tab';
import { RepositoryHeader } from './header/repository-header';
import { OverviewTab } from './overview/overview-tab';
import { PullRequestsTab } from './pull-requests/pull-requests-tab';
import { useRepositoryRealtime } from './repository-realtime';
import { currentBranchOf } from './repository-rules';
import { RepositorySkeleton } from './repository-skeleton';
import {
  DEFAULT_REPOSITORY_TAB,
  REPOSITORY_TAB_IDS,
  REPOSITORY_TABS,
  type RepositoryTab,
} from './repository-tabs';
import { SettingsTab } from './settings/settings-tab';
import { WorkingCopyTab } from './working-copy/working-copy-tab';

/** One repository: what the platform knows of it and, in the desktop app, its working copy. */
export function RepositoryPage() {
  const { repoId = '' } = useParams();
  const query = useRepositoryRecord(repoId);
  const repository = query.data;

  if (repository && typeof repository === 'object' && repository.id) {
    // Keyed by the repository: moving to another one starts its tabs afresh.
    return <RepositoryDetail key={repository.id} repository={repository} />;
  }
  if (query.isPending) return <RepositorySkeleton />;
  if (query.isError) {
    return (
      <div className="flex flex-col items-center gap-2 px-2 pt-1">
        <SectionError
          title="Could not load this repository"
          error={query.error}
          onRetry={() => void query.refetch()}
        />
        <Link
          to={routes.repositories()}
          className={cx('rounded-sm text-sm text-accent-text hover:underline', focusRing)}
        >
          Back to all repositories
        </Link>
      </div>
    );
  }
  return <RepositoryNotFound />;
}

function RepositoryNotFound() {
  const navigate = useNavigate();
  return (
    <EmptyState
      icon={<FolderX />}
      title="Repository not found"
      description="It may have been removed, or the link is out of date."
      action={
        <Button variant="primary" onClick={() => void navigate(routes.repositories())}>
          Back to repositories
        </Button>
      }
    />
  );
}

function RepositoryDetail({ repository }: { repository: Repository }) {
  const [tab, selectTab] = useAddressTab(REPOSITORY_TAB_IDS, DEFAULT_REPOSITORY_TAB);

  const project = useProject(repository.project_id);
  const branches = useBranches(repository.id);
  const commits = useRepositoryCommits(repository.id);
  const pullRequests = useRepositoryPullRequestPage(repository.id);
  const environments = useProjectEnvironmentPage(repository.project_id);
  useRepositoryRealtime(repository.id, repository.project_id);
  useVisitRepository(repository);

  const workspaceBranch = useWorkspaceStore((state) => state.branch);
  const currentBranch = currentBranchOf(workspaceBranch, repository, branches.data);
  const localPath = useLocalRepositoryPath(repository);
  const desktop = isDesktop();
  const [creatingPullRequest, setCreatingPullRequest] = useState(false);
  const newPullRequest = () => setCreatingPullRequest(true);

  const counts: Partial<Record<RepositoryTab, number | undefined>> = {
    branches: branches.data?.length,
    commits: commits.data?.items.length,
    'pull-requests': pullRequests.data?.items.length,
    environments: environments.data?.items.length,
  };

  return (
    <div className="flex min-h-0 flex-col gap-4 px-2 pt-1">
      <RepositoryHeader
        repository={repository}
        projectName={project.data?.name}
        branches={branches}
        currentBranch={currentBranch}
        localPath={localPath.path}
        desktop={desktop}
        onManageBranches={() => selectTab('branches')}
      />
      <Tabs
        value={tab}
        onValueChange={selectTab}
        activationMode="manual"
        className="flex min-h-0 flex-1 flex-col"
      >
        <TabsList aria-label="Repository sections">
          {REPOSITORY_TABS.map(({ id, label }) => {
            const count = counts[id];
            return (
              <TabsTrigger
                key={id}
                value={id}
                count={count !== undefined && count > 0 ? formatCount(count) : undefined}
              >
                {label}
              </TabsTrigger>
            );
          })}
        </TabsList>
        <div className="min-h-0 flex-1 py-4">
          <TabsContent value="overview">
            <OverviewTab
              repository={repository}
              branches={branches.data}
              commits={commits}
              pullRequests={pullRequests.data?.items}
              environments={environments.data?.items}
              localPath={localPath.path}
            />
          </TabsContent>
          <TabsContent value="branches">
            <BranchesTab
              repository={repository}
              branches={branches}
              commits={commits.data?.items}
              environments={environments.data?.items}
              localPath={localPath.path}
              desktop={desktop}
              onNewPullRequest={newPullRequest}
            />
          </TabsContent>
          <TabsContent value="commits">
            <CommitsTab commits={commits} currentBranch={currentBranch} />
          </TabsContent>
          <TabsContent value="pull-requests">
            <PullRequestsTab pullRequests={pullRequests} onNewPullRequest={newPullRequest} />
          </TabsContent>
          <TabsContent value="environments">
            <EnvironmentsTab environments={environments} branches={branches.data} />
          </TabsContent>
          <TabsContent value="working-copy">
            <WorkingCopyTab repository={repository} localPath={localPath} desktop={desktop} />
          </TabsContent>
          <TabsContent value="settings">
            <SettingsTab repository={repository} localPath={localPath} desktop={desktop} />
          </TabsContent>
        </div>
      </Tabs>
      <CreatePullRequestDialog
        open={creatingPullRequest}
        onOpenChange={setCreatingPullRequest}
        defaultRepositoryId={repository.id}
      />
    </div>
  );
}
