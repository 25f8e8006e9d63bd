import { useQuery } from '@tanstack/react-query';
import { notificationsQuery } from '../../../../core/notifications';
import { useProject } from '../../../../core/projects';
import {
  activityListQuery,
  checksQuery,
  deploymentListQuery,
  environmentListQuery,
  itemsOf,
  openPullRequestsQuery,
  pullRequestListQuery,
  repositoryQuery,
  useBranches,
  useSessionReady,
} from '../../../../core/query';
import type { Uuid } from '@vantor/contract';
import { useAuthStore } from '../../../../core/session';
import { useWorkspaceStore } from '../../../../core/workspace';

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

  const project = useProject(projectId, { enabled: inProject });
  const repository = useQuery({
    ...repositoryQuery(repositoryId ?? 'none'),
    enabled: ready && repositoryId !== null,
  });
  const openPullRequests = useQuery({ ...openPullRequestsQuery(projectId), enabled: ready });
  const mine = useQuery({
    ...pullRequestListQuery({ project_id, status: 'open', author: login, per_page: 25 }),
    enabled: ready,
  });
  const reviewing = useQuery({
    ...pullRequestListQuery({ project_id, status: 'open', reviewer: login, per_page: 25 }),
    enabled: ready,
  });
  const deployments = useQuery({
    ...deploymentListQuery({ project_id, per_page: 100 }),
    select: itemsOf,
    enabled: ready,
  });
  const environments = useQuery({
    ...environmentListQuery({ project_id, per_page: 50 }),
    select: itemsOf,
    enabled: ready,
  });
  const activity = useQuery({
    ...activityListQuery({ project_id, per_page: 50 }),
    select: itemsOf,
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
    ...checksQuery(pullRequestId ?? 'none'),
    enabled: ready && pullRequestId !== null,
  });
}
