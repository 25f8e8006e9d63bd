import { useQuery } from '@tanstack/react-query';
import {
  findChecks,
  findProject,
  findRepository,
  listActivities,
  listDeployments,
  listEnvironments,
  listPullRequests,
} from '../../../../core/api';
import { notificationsQuery } from '../../../../core/notifications';
import {
  itemsOf,
  openPullRequestsQuery,
  queryKeys,
  useBranches,
  useSessionReady,
} from '../../../../core/query';
import type { Uuid } from '../../../../core/records';
import { useAuthStore } from '../../../../core/session';
import { useWorkspaceStore } from '../../../../core/workspace';
import { pageWithItems } from '../../../../core/query/page-with-items';

/** The signed-in login, or "me" before the user record is known. */
export function useMyLogin(): string {
  return useAuthStore((state) => state.user?.login) || 'me';
}

/** Every list the dashboard derives its figures from, with the project and repository. */
export function useDashboardQueries() {
  const ready = useSessionReady();
  const authenticated = useAuthStore((state) => state.isAuthenticated);
  const projectId = useWorkspaceStore((state) => state.projectId);
  const repositoryId = useWorkspaceStore((state) => state.repositoryId);
  const login = useMyLogin();
  const inProject = ready && projectId !== null;
  const project_id = projectId ?? undefined;

  const project = useQuery({
    queryKey: queryKeys.projects.detail(projectId ?? 'none'),
    queryFn: ({ signal }) => findProject(projectId ?? 'none', { signal }),
    enabled: inProject,
  });
  const repository = useQuery({
    queryKey: queryKeys.repositories.detail(repositoryId ?? 'none'),
    queryFn: ({ signal }) => findRepository(repositoryId ?? 'none', { signal }),
    enabled: ready && repositoryId !== null,
  });
  const openPullRequests = useQuery({ ...openPullRequestsQuery(projectId), enabled: ready });
  const mine = useQuery({
    // The scope only tells this list from others in the cache; the server never sees it.
    queryKey: queryKeys.pullRequests.list({
      project_id,
      status: 'open',
      author: login,
      scope: 'mine',
    }),
    queryFn: ({ signal }) =>
      pageWithItems(
        listPullRequests({ project_id, status: 'open', author: login, per_page: 25 }, { signal }),
      ),
    enabled: ready,
  });
  const reviewing = useQuery({
    queryKey: queryKeys.pullRequests.list({
      project_id,
      status: 'open',
      reviewer: login,
      scope: 'reviewing',
    }),
    queryFn: ({ signal }) =>
      pageWithItems(
        listPullRequests({ project_id, status: 'open', reviewer: login, per_page: 25 }, { signal }),
      ),
    enabled: ready,
  });
  const deployments = useQuery({
    queryKey: queryKeys.deployments.list({ project_id }),
    queryFn: async ({ signal }) =>
      itemsOf(await listDeployments({ project_id, per_page: 100 }, { signal })),
    enabled: ready,
  });
  const environments = useQuery({
    queryKey: queryKeys.environments.list({ project_id }),
    queryFn: async ({ signal }) =>
      itemsOf(await listEnvironments({ project_id, per_page: 50 }, { signal })),
    enabled: ready,
  });
  const activity = useQuery({
    queryKey: queryKeys.activities.list({ project_id }),
    queryFn: async ({ signal }) =>
      itemsOf(await listActivities({ project_id, per_page: 50 }, { signal })),
    enabled: ready,
  });
  const branches = useBranches(repositoryId);
  const notifications = useQuery({ ...notificationsQuery(), enabled: authenticated });

  return {
    project,
    repository,
    openPullRequests,
    mine,
    reviewing,
    deployments,
    environments,
    activity,
    branches,
    notifications,
  };
}

export type DashboardQueries = ReturnType<typeof useDashboardQueries>;

export function useFocusChecks(pullRequestId: Uuid | null) {
  const ready = useSessionReady();
  return useQuery({
    queryKey: queryKeys.pullRequests.checks(pullRequestId ?? 'none'),
    queryFn: async ({ signal }) => (await findChecks(pullRequestId ?? 'none', { signal })) ?? [],
    enabled: ready && pullRequestId !== null,
  });
}
