import { useQueryClient, type QueryClient } from '@tanstack/react-query';
import { useEffect, useRef } from 'react';
import {
  branchesQuery,
  organizationsQuery,
  projectsQuery,
  repositoriesQuery,
} from '../query/shared-queries';
import { authStore, useAuthStore } from '../session/auth-session';
import { resolveWorkspace, type WorkspaceSources } from './resolve-workspace';
import { useWorkspaceStore, workspaceStore } from './workspace-store';

const FIRST_RETRY_DELAY_MS = 2_000;
const MAX_RETRY_DELAY_MS = 30_000;

/** The wait after a failed resolution, given the failures before it: 2 s doubling to 30 s. */
export function resolveRetryDelay(earlierFailures: number): number {
  return Math.min(FIRST_RETRY_DELAY_MS * 2 ** earlierFailures, MAX_RETRY_DELAY_MS);
}

/** The server's lists, read through the cache so that the screens find them there. */
const cachedSources = (queryClient: QueryClient): WorkspaceSources => ({
  organizations: () => queryClient.fetchQuery(organizationsQuery()),
  projects: (organizationId) => queryClient.fetchQuery(projectsQuery(organizationId)),
  repositories: (projectId) => queryClient.fetchQuery(repositoriesQuery(projectId)),
  branches: (repositoryId) => queryClient.fetchQuery(branchesQuery(repositoryId)),
});

/**
 * Resolves the remembered workspace against the server whenever it is signed in and the choice
 * is unresolved, and tries again after a growing wait while that fails. Renders nothing.
 */
export function WorkspaceResolver(): null {
  const queryClient = useQueryClient();
  const authenticated = useAuthStore((state) => state.isAuthenticated);
  const status = useWorkspaceStore((state) => state.status);
  const wasAuthenticated = useRef(authenticated);
  const failures = useRef(0);
  const latestRun = useRef(0);

  useEffect(() => {
    if (wasAuthenticated.current && !authenticated) {
      failures.current = 0;
      workspaceStore.getState().invalidateResolution();
    }
    wasAuthenticated.current = authenticated;
  }, [authenticated]);

  useEffect(() => {
    if (!authenticated || status !== 'unresolved') return;
    const workspace = workspaceStore.getState();
    if (!workspace.beginResolve()) return;
    const run = ++latestRun.current;
    // A newer run (after a new selection) or a sign-out makes this run's answer stale.
    const stale = () => run !== latestRun.current || !authStore.getState().isAuthenticated;
    resolveWorkspace(
      workspace.preferred,
      workspace.preferredSlugs,
      cachedSources(queryClient),
    ).then(
      ({ ids, slugs, status: resolved }) => {
        if (stale()) return;
        failures.current = 0;
        workspaceStore.getState().applyResolution(ids, slugs, resolved);
      },
      () => {
        if (!stale()) workspaceStore.getState().markResolveFailed();
      },
    );
  }, [authenticated, status, queryClient]);

  useEffect(() => {
    if (status !== 'failed') return;
    const timer = setTimeout(() => {
      failures.current += 1;
      workspaceStore.getState().failResolve();
    }, resolveRetryDelay(failures.current));
    return () => clearTimeout(timer);
  }, [status]);

  return null;
}
