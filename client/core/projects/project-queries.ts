import { useQuery } from '@tanstack/react-query';
import { useMemo } from 'react';
import {
  activityListQuery,
  environmentListQuery,
  itemsOf,
  projectListQuery,
  projectQuery,
  pullRequestListQuery,
  repositoryListQuery,
  useSessionReady,
} from '../query';
import type { Uuid } from '@vantor/contract';
import { useWorkspaceStore } from '../workspace';
import { applyProjectPatch, locallyEditedProjects, useProjectEdits } from './project-edit-store';

const PER_PAGE = 100 as const;

/** Omitted from the request (and the key) when none is given. */
const byProject = (projectId: Uuid | null): { project_id?: Uuid } =>
  projectId ? { project_id: projectId } : {};

/** The projects of the workspace's organization, as this machine shows them. */
export function useProjectList() {
  const ready = useSessionReady();
  const organizationId = useWorkspaceStore((state) => state.organizationId);
  const query = useQuery({
    ...projectListQuery({ organization_id: organizationId ?? 'none', per_page: PER_PAGE }),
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

export interface ProjectOptions {
  /** Further conditions of the caller; an id is always needed. */
  readonly enabled?: boolean;
  readonly staleTime?: number;
}

/**
 * One project with its local edits, wherever it is shown; null when the server no longer has it.
 * A project removed on this machine still opens.
 */
export function useProject(id: Uuid | null | undefined, options: ProjectOptions = {}) {
  const { enabled = true, ...rest } = options;
  const query = useQuery({
    ...projectQuery(id || 'none'),
    ...rest,
    enabled: enabled && Boolean(id),
  });
  const patch = useProjectEdits((state) =>
    id && Object.hasOwn(state.patches, id) ? state.patches[id] : undefined,
  );
  const data = useMemo(
    () => (query.data ? applyProjectPatch(query.data, patch) : query.data),
    [query.data, patch],
  );
  return { ...query, data };
}

export function useCatalogRepositories(projectId: Uuid | null = null) {
  const ready = useSessionReady();
  return useQuery({
    ...repositoryListQuery({ ...byProject(projectId), per_page: PER_PAGE }),
    select: itemsOf,
    enabled: ready,
  });
}

export function useCatalogEnvironments(projectId: Uuid | null = null) {
  const ready = useSessionReady();
  return useQuery({
    ...environmentListQuery({ ...byProject(projectId), per_page: PER_PAGE }),
    select: itemsOf,
    enabled: ready,
  });
}

export function useCatalogPullRequests() {
  const ready = useSessionReady();
  return useQuery({
    ...pullRequestListQuery({ per_page: PER_PAGE }),
    select: itemsOf,
    enabled: ready,
  });
}

export function useCatalogActivities(projectId: Uuid | null = null) {
  const ready = useSessionReady();
  return useQuery({
    ...activityListQuery({ ...byProject(projectId), per_page: PER_PAGE }),
    select: itemsOf,
    enabled: ready,
  });
}
