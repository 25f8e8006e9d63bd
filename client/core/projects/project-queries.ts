import { queryOptions, useQuery } from '@tanstack/react-query';
import { useMemo } from 'react';
import {
  getProject,
  listActivities,
  listEnvironments,
  listProjects,
  listPullRequests,
  listRepositories,
} from '../api';
import { itemsOf, queryKeys, useSessionReady } from '../query';
import type { Page, Uuid } from '../records';
import { useWorkspaceStore } from '../workspace';
import { applyProjectPatch, locallyEditedProjects, useProjectEdits } from './project-edit-store';

const PER_PAGE = 100 as const;

/** Omitted from the request (and the key) when none is given. */
const byProject = (projectId: Uuid | null): { project_id?: Uuid } =>
  projectId ? { project_id: projectId } : {};

export const projectListQuery = (organizationId: Uuid) => {
  const params = { organization_id: organizationId, per_page: PER_PAGE } as const;
  return queryOptions({
    queryKey: queryKeys.projects.list(params),
    queryFn: ({ signal }) => listProjects(params, { signal }),
  });
};

/** The projects of the workspace's organization, as this machine shows them. */
export function useProjectList() {
  const ready = useSessionReady();
  const organizationId = useWorkspaceStore((state) => state.organizationId);
  const query = useQuery({
    ...projectListQuery(organizationId ?? 'none'),
    enabled: ready && organizationId !== null,
  });
  const patches = useProjectEdits((state) => state.patches);
  const removedIds = useProjectEdits((state) => state.removedIds);
  const page = query.data;
  const data = useMemo(() => {
    if (ready && organizationId === null) return [];
    return page ? locallyEditedProjects(itemsOf(page), { patches, removedIds }) : undefined;
  }, [page, patches, removedIds, ready, organizationId]);
  // Without an organization there is nothing to wait for.
  const waiting = !(ready && organizationId === null) && query.isPending;
  return { ...query, data, isPending: waiting };
}

/** One project with its local edits; a project removed on this machine still opens. */
export function useProjectDetail(id: Uuid | null) {
  const ready = useSessionReady();
  const query = useQuery({
    queryKey: queryKeys.projects.detail(id ?? ''),
    queryFn: ({ signal }) => getProject(id ?? '', { signal }),
    enabled: ready && Boolean(id),
  });
  const patch = useProjectEdits((state) =>
    id && Object.hasOwn(state.patches, id) ? state.patches[id] : undefined,
  );
  const data = useMemo(
    () => (query.data ? applyProjectPatch(query.data, patch) : undefined),
    [query.data, patch],
  );
  return { ...query, data };
}

function usePageItems<T>(
  queryKey: readonly unknown[],
  fetch: (signal: AbortSignal) => Promise<Page<T>>,
) {
  const ready = useSessionReady();
  const query = useQuery({
    queryKey,
    queryFn: ({ signal }) => fetch(signal),
    enabled: ready,
  });
  const page = query.data;
  const data = useMemo(() => {
    if (!page) return undefined;
    try {
      return itemsOf(page);
    } catch {
      return undefined;
    }
  }, [page]);
  return { ...query, data };
}

export function useCatalogRepositories(projectId: Uuid | null = null) {
  const params = { ...byProject(projectId), per_page: PER_PAGE };
  return usePageItems(queryKeys.repositories.list(params), (signal) =>
    listRepositories(params, { signal }),
  );
}

export function useCatalogEnvironments(projectId: Uuid | null = null) {
  const params = { ...byProject(projectId), per_page: PER_PAGE };
  return usePageItems(queryKeys.environments.list(params), (signal) =>
    listEnvironments(params, { signal }),
  );
}

/** `scope` names the key's use only; the request carries `per_page` alone. */
export function useCatalogPullRequests(scope: string) {
  return usePageItems(queryKeys.pullRequests.list({ per_page: PER_PAGE, scope }), (signal) =>
    listPullRequests({ per_page: PER_PAGE }, { signal }),
  );
}

export function useCatalogActivities(projectId: Uuid | null = null) {
  const params = { ...byProject(projectId), per_page: PER_PAGE };
  return usePageItems(queryKeys.activities.list(params), (signal) =>
    listActivities(params, { signal }),
  );
}
