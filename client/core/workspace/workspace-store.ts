import { useStore } from 'zustand';
import type { Uuid } from '@vantor/contract';
import { createPersistedStore } from '../stores/persisted-store';
import { STORAGE_KEYS } from '../stores/storage-keys';
import {
  migrateStoredWorkspace,
  storedWorkspaceFields,
  WORKSPACE_STORE_VERSION,
} from './stored-workspace';
import {
  INITIAL_SLUGS,
  MAX_RECENT_REPOS,
  NO_IDS,
  NO_SLUGS,
  type RecentRepo,
  type WorkspaceIds,
  type WorkspaceSlugs,
  type WorkspaceStatus,
} from './workspace-selection';

export interface WorkspaceState extends WorkspaceIds {
  /** The last choice; the current ids are resolved from it on every start. */
  preferred: WorkspaceIds;
  preferredSlugs: WorkspaceSlugs;
  status: WorkspaceStatus;
  /** Newest first. */
  recentRepos: readonly RecentRepo[];
}

export type VisitedRepo = Omit<RecentRepo, 'visitedAt'>;

export interface WorkspaceActions {
  selectOrganization: (id: Uuid | null) => void;
  selectProject: (id: Uuid | null) => void;
  selectRepository: (id: Uuid | null) => void;
  selectBranch: (name: string | null) => void;
  visitRepository: (repo: VisitedRepo) => void;
  clearRecents: () => void;
  /** False when a resolution already runs; else marks one as running. */
  beginResolve: () => boolean;
  applyResolution: (ids: WorkspaceIds, slugs: WorkspaceSlugs, status: WorkspaceStatus) => void;
  markResolveFailed: () => void;
  /** Ends the back-off: the choice is resolved again. */
  failResolve: () => void;
  invalidateResolution: () => void;
}

export type WorkspaceStore = WorkspaceState & WorkspaceActions;

const currentIds = (state: WorkspaceIds): WorkspaceIds => ({
  organizationId: state.organizationId,
  projectId: state.projectId,
  repositoryId: state.repositoryId,
  branch: state.branch,
});

export const createWorkspaceStore = () =>
  createPersistedStore<WorkspaceStore, 'preferred' | 'preferredSlugs' | 'recentRepos'>(
    {
      key: STORAGE_KEYS.workspace,
      version: WORKSPACE_STORE_VERSION,
      fields: storedWorkspaceFields,
      migrate: migrateStoredWorkspace,
    },
    (set, get) => ({
      ...NO_IDS,
      preferred: NO_IDS,
      preferredSlugs: INITIAL_SLUGS,
      status: 'unresolved',
      recentRepos: [],

      selectOrganization: (id) =>
        set({
          ...NO_IDS,
          organizationId: id,
          preferred: { ...NO_IDS, organizationId: id },
          preferredSlugs: NO_SLUGS,
          // Project, repository and branch are resolved again inside the new organization.
          status: id === null ? 'ready' : 'unresolved',
        }),

      selectProject: (id) =>
        set((state) => ({
          projectId: id,
          repositoryId: null,
          branch: null,
          preferred: { ...NO_IDS, organizationId: state.preferred.organizationId, projectId: id },
          preferredSlugs: { ...NO_SLUGS, organization: state.preferredSlugs.organization },
          status: id === null ? 'ready' : 'unresolved',
        })),

      selectRepository: (id) =>
        set((state) => ({
          repositoryId: id,
          branch: null,
          preferred: { ...state.preferred, repositoryId: id, branch: null },
          preferredSlugs: { ...state.preferredSlugs, repository: null },
        })),

      selectBranch: (name) =>
        set((state) => ({ branch: name, preferred: { ...state.preferred, branch: name } })),

      visitRepository: (repo) =>
        set((state) => ({
          recentRepos: [
            { ...repo, visitedAt: new Date().toISOString() },
            ...state.recentRepos.filter((entry) => entry.id !== repo.id),
          ].slice(0, MAX_RECENT_REPOS),
          repositoryId: repo.id,
          projectId: repo.projectId,
          preferred: { ...state.preferred, repositoryId: repo.id, projectId: repo.projectId },
          preferredSlugs: { ...state.preferredSlugs, repository: repo.name },
        })),

      clearRecents: () => set({ recentRepos: [] }),

      beginResolve: () => {
        if (get().status === 'resolving') return false;
        set({ status: 'resolving' });
        return true;
      },

      applyResolution: (ids, slugs, status) =>
        set({ ...currentIds(ids), preferred: currentIds(ids), preferredSlugs: slugs, status }),

      markResolveFailed: () =>
        set((state) => (state.status === 'resolving' ? { status: 'failed' } : {})),

      failResolve: () =>
        set((state) =>
          state.status === 'resolving' || state.status === 'failed' ? { status: 'unresolved' } : {},
        ),

      invalidateResolution: () => set({ ...NO_IDS, status: 'unresolved' }),
    }),
  );

/** The current and remembered workspace of this window. */
export const workspaceStore = createWorkspaceStore();

export const isWorkspaceReady = (state: Pick<WorkspaceState, 'status'>): boolean =>
  state.status === 'ready' || state.status === 'empty';

export const isWorkspaceFailed = (state: Pick<WorkspaceState, 'status'>): boolean =>
  state.status === 'failed';

export function useWorkspaceStore<T>(selector: (state: WorkspaceStore) => T): T {
  return useStore(workspaceStore, selector);
}
