import { useQuery } from '@tanstack/react-query';
import type { Page, Repository, Uuid } from '@vantor/contract';
import { useAuthStore } from '../session/auth-session';
import { isWorkspaceReady, useWorkspaceStore } from '../workspace/workspace-store';
import {
  branchesQuery,
  openIssuesQuery,
  openPullRequestsQuery,
  organizationsQuery,
  repositoriesQuery,
} from './shared-queries';

/** Signed in, and the workspace is resolved (to a selection or to nothing). */
export function useSessionReady(): boolean {
  const authenticated = useAuthStore((state) => state.isAuthenticated);
  const resolved = useWorkspaceStore(isWorkspaceReady);
  return authenticated && resolved;
}

export function useOrganizations() {
  const authenticated = useAuthStore((state) => state.isAuthenticated);
  return useQuery({ ...organizationsQuery(), enabled: authenticated });
}

export function useRepositories(projectId: Uuid | null | undefined) {
  const ready = useSessionReady();
  return useQuery({ ...repositoriesQuery(projectId), enabled: ready });
}

export function useBranches(repositoryId: Uuid | null | undefined, enabled = true) {
  const ready = useSessionReady();
  return useQuery({
    ...branchesQuery(repositoryId || 'none'),
    enabled: enabled && ready && Boolean(repositoryId),
  });
}

const totalOf = (page: Page<unknown> | undefined): number | null =>
  typeof page?.total === 'number' ? page.total : null;

/** Open pull requests of the selected project and open issues everywhere; null while unknown. */
export function useNavCounters(): { pullRequests: number | null; issues: number | null } {
  const ready = useSessionReady();
  const projectId = useWorkspaceStore((state) => state.projectId);
  const pullRequests = useQuery({ ...openPullRequestsQuery(projectId), enabled: ready });
  const issues = useQuery({ ...openIssuesQuery(), enabled: ready });
  return { pullRequests: totalOf(pullRequests.data), issues: totalOf(issues.data) };
}

/** The selected repository among those of the selected project. */
export function useCurrentRepository(): Repository | null {
  const projectId = useWorkspaceStore((state) => state.projectId);
  const repositoryId = useWorkspaceStore((state) => state.repositoryId);
  const { data } = useRepositories(projectId);
  return data?.find((repository) => repository.id === repositoryId) ?? null;
}
