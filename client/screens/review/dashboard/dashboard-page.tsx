import { useMemo, useState } from 'react';
import { FolderPlus } from 'lucide-react';
import { useNavigate } from 'react-router';
import { DetailsPanel } from '../../../core/details-panel';
import { useCopyToClipboard, useNow } from '../../../core/hooks';
import { useMarkNotificationRead } from '../../../core/notifications';
import { itemsOf } from '../../../core/query';
import type { Page, PullRequest } from '@vantor/contract';
import { routes } from '../../../core/routes';
import { useAuthStore } from '../../../core/session';
import { useToast } from '../../../core/toast';
import { useWorkspaceStore } from '../../../core/workspace';
import { ButtonLink, EmptyState } from '../../../kit';
import type { PullRequestRowActions } from '../../shared/pull-requests/pull-request-row/row-menu';
import { ActivityPanel } from './activity-panel';
import { useDashboardQueries, useFocusChecks, useMyLogin } from './api/get-dashboard-data';
import { useDashboardStatusChange } from './api/use-dashboard-mutations';
import { AttentionPanel } from './attention-panel';
import { attentionItems } from './attention-items';
import { DashboardHeader } from './dashboard-header';
import { focusPullRequest, greeting, orderBranches } from './dashboard-focus';
import { useDashboardRealtime } from './dashboard-realtime';
import { EnvironmentsPanel } from './environments-panel';
import { MyPullRequestsPanel } from './my-pull-requests-panel';
import { quickActionReasons } from './quick-actions';
import { QuickBranchDialog } from './quick-branch-dialog';
import { QuickDeployDialog } from './quick-deploy-dialog';
import { QuickPullRequestDialog } from './quick-pull-request-dialog';
import { SummaryRow } from './summary-row';
import { summaryTiles } from './summary-tiles';
import { usePanelState } from './use-panel-state';
import { BranchesPanel, ChecksPanel } from './your-work-panel';

type DialogState =
  | { kind: 'none' }
  | { kind: 'pull-request' }
  | { kind: 'branch' }
  | { kind: 'deploy'; environmentId: string | null };

/** The greeting, the day windows and the look-backs move at the pace of minutes. */
const CLOCK_TICK_MS = 60_000;

/** Items of a query's answer, or none while it has not arrived or is not a list. */
const NONE: readonly never[] = [];

function listOf<T>(data: readonly T[] | Page<T> | undefined): readonly T[] {
  if (data === undefined) return NONE;
  if (Array.isArray(data)) return data as readonly T[];
  try {
    return itemsOf(data as Page<T>);
  } catch {
    return NONE;
  }
}

const totalOf = (page: Page<unknown> | undefined) =>
  typeof page?.total === 'number' ? page.total : null;

function useRowActions(): PullRequestRowActions {
  const { toast } = useToast();
  const { copy } = useCopyToClipboard();
  const setStatus = useDashboardStatusChange();
  const pendingId = setStatus.isPending ? (setStatus.variables?.pullRequest.id ?? null) : null;
  const { mutate } = setStatus;
  return useMemo(
    () => ({
      pendingId,
      onCopyLink: (pullRequest: PullRequest) =>
        void copy(`${window.location.origin}${routes.pullRequest(pullRequest.id)}`).then((copied) =>
          toast(
            copied
              ? { title: 'Link copied', description: `#${pullRequest.number}`, tone: 'success' }
              : {
                  title: 'The link could not be copied',
                  description: 'Clipboard access was denied.',
                  tone: 'danger',
                },
          ),
        ),
      onCopyBranch: ({ source_branch: branch }: PullRequest) =>
        void copy(branch).then((copied) =>
          toast(
            copied
              ? { title: 'Branch name copied', description: branch, tone: 'success' }
              : {
                  title: 'The branch name could not be copied',
                  description: 'Clipboard access was denied.',
                  tone: 'danger',
                },
          ),
        ),
      onSetStatus: (pullRequest, status) => mutate({ pullRequest, status }),
    }),
    [pendingId, copy, toast, mutate],
  );
}

/** What needs the signed-in user now, in the selected project and repository. */
export function DashboardPage() {
  const navigate = useNavigate();
  const now = useNow(CLOCK_TICK_MS);
  const login = useMyLogin();
  const user = useAuthStore((state) => state.user);
  const workspaceStatus = useWorkspaceStore((state) => state.status);
  const resolved = workspaceStatus !== 'unresolved' && workspaceStatus !== 'resolving';
  const projectId = useWorkspaceStore((state) => state.projectId);
  const repositoryId = useWorkspaceStore((state) => state.repositoryId);
  const branch = useWorkspaceStore((state) => state.branch);
  const [dialog, setDialog] = useState<DialogState>({ kind: 'none' });
  const close = () => setDialog({ kind: 'none' });

  const q = useDashboardQueries();
  useDashboardRealtime(projectId);
  const markRead = useMarkNotificationRead();
  const rowActions = useRowActions();

  const openPullRequests = listOf(q.openPullRequests.data);
  const mine = listOf(q.mine.data);
  const reviewing = listOf(q.reviewing.data);
  const deployments = listOf(q.deployments.data);
  const environments = listOf(q.environments.data);
  const activity = listOf(q.activity.data);
  const branches = listOf(q.branches.data);
  const notifications = listOf(q.notifications.data);

  // Kept until their lists, the login, the branch or the clock change: the clock ticks once a
  // minute, while the queries' polling and the realtime channel re-render the page far more often.
  const openTotal = totalOf(q.openPullRequests.data);
  const tiles = useMemo(
    () =>
      summaryTiles({
        openPullRequests,
        openTotal,
        myPullRequests: mine,
        reviewRequests: reviewing,
        deployments,
        environments,
        login,
        now,
      }),
    [openPullRequests, openTotal, mine, reviewing, deployments, environments, login, now],
  );
  const attention = useMemo(
    () =>
      attentionItems({
        myPullRequests: mine,
        reviewRequests: reviewing,
        deployments,
        environments,
        notifications,
        login,
        now,
      }),
    [mine, reviewing, deployments, environments, notifications, login, now],
  );
  const focus = useMemo(() => focusPullRequest(mine, branch), [mine, branch]);
  const checks = useFocusChecks(focus?.id ?? null);
  const shownBranches = useMemo(() => orderBranches(branches, branch), [branches, branch]);
  const branchNames = useMemo(() => branches.map((entry) => entry.name), [branches]);

  const summaryState = usePanelState([
    q.openPullRequests,
    q.reviewing,
    q.deployments,
    q.environments,
  ]);
  const attentionState = usePanelState([q.mine, q.reviewing, q.deployments, q.notifications]);
  const mineState = usePanelState([q.mine]);
  const environmentsState = usePanelState([q.environments]);
  const activityState = usePanelState([q.activity]);
  const branchesState = usePanelState([q.branches]);
  const checksState = usePanelState([checks], { workspace: false });

  const project = q.project.data ?? null;
  const repository = q.repository.data ?? null;
  const reasons = quickActionReasons({
    workspaceStatus,
    repositorySelected: repositoryId !== null,
    repositoryLoaded: repository !== null,
    branchCount: branches.length,
    environmentCount: environments.length,
  });

  const header = (
    <DashboardHeader
      greeting={greeting(now, user?.name, user?.login || login)}
      project={project}
      repository={repository}
      branch={branch}
      contextLoading={
        (!resolved || q.project.isLoading || q.repository.isLoading) && !project && !repository
      }
      reasons={reasons}
      onNewPullRequest={() => setDialog({ kind: 'pull-request' })}
      onNewBranch={() => setDialog({ kind: 'branch' })}
      onDeploy={() => setDialog({ kind: 'deploy', environmentId: null })}
      onOpenRepository={() => repository && void navigate(routes.repository(repository.id))}
    />
  );

  if (workspaceStatus === 'empty') {
    return (
      <div className="flex flex-col gap-4">
        {header}
        <section className="rounded-lg border border-line bg-surface-1">
          <EmptyState
            size="lg"
            icon={<FolderPlus />}
            title="No projects yet"
            description="A project groups the repositories, environments and deployments this dashboard reports on. Create one and the tiles, activity and environments fill in from it."
            action={
              <ButtonLink size="sm" to={routes.projects()} variant="primary">
                Create a project
              </ButtonLink>
            }
          />
        </section>
      </div>
    );
  }

  return (
    <div className="flex flex-col gap-4">
      {header}
      <SummaryRow tiles={tiles} state={summaryState} />
      <AttentionPanel
        items={attention}
        state={attentionState}
        handlers={{
          onRedeploy: (environmentId) => setDialog({ kind: 'deploy', environmentId }),
          onOpenNotification: (id, to) =>
            markRead.mutate(id, { onSettled: () => void navigate(to) }),
        }}
      />
      <MyPullRequestsPanel
        pullRequests={mine}
        total={totalOf(q.mine.data)}
        state={mineState}
        actions={rowActions}
        onNew={() => setDialog({ kind: 'pull-request' })}
        newBlocked={reasons.newPullRequest}
      />
      <EnvironmentsPanel
        environments={environments}
        deployments={deployments}
        state={environmentsState}
        onDeploy={(environmentId) => setDialog({ kind: 'deploy', environmentId })}
      />
      <ActivityPanel events={activity} state={activityState} />
      <DetailsPanel label="Your work">
        <div className="flex flex-col gap-3 p-3">
          <BranchesPanel
            branches={shownBranches}
            total={branches.length}
            current={branch}
            environments={environments}
            repositoryId={repositoryId}
            state={branchesState}
          />
          <ChecksPanel focus={focus} checks={listOf(checks.data)} state={checksState} />
        </div>
      </DetailsPanel>
      {repositoryId !== null && (
        <>
          <QuickPullRequestDialog
            open={dialog.kind === 'pull-request'}
            repositoryId={repositoryId}
            branchNames={branchNames}
            workspaceBranch={branch}
            defaultBranch={repository?.default_branch ?? null}
            onClose={close}
          />
          <QuickBranchDialog
            open={dialog.kind === 'branch'}
            repositoryId={repositoryId}
            branchNames={branchNames}
            workspaceBranch={branch}
            defaultBranch={repository?.default_branch ?? null}
            onClose={close}
          />
        </>
      )}
      <QuickDeployDialog
        open={dialog.kind === 'deploy'}
        environmentId={dialog.kind === 'deploy' ? dialog.environmentId : null}
        environments={environments}
        branchNames={branchNames}
        onClose={close}
      />
    </div>
  );
}
