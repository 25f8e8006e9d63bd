import { z } from 'zod';
import { useStore } from 'zustand';
import type { Project, Uuid } from '@vantor/contract';
import { createPersistedStore } from '../stores/persisted-store';
import { STORAGE_KEYS } from '../stores/storage-keys';

/** The fields of a project that can be changed. */
export type ProjectEdit = Readonly<Partial<Pick<Project, 'name' | 'slug' | 'description'>>>;

export interface ProjectEditState {
  /** Edits kept on this machine because the server could not take them, by project id. */
  patches: Readonly<Record<Uuid, ProjectEdit>>;
  /** Projects deleted on this machine. */
  removedIds: readonly Uuid[];
}

export interface ProjectEditActions {
  setPatch(id: Uuid, edit: ProjectEdit): void;
  clearPatch(id: Uuid): void;
  remove(id: Uuid): void;
  restore(id: Uuid): void;
}

const editSchema = z
  .object({ name: z.string(), slug: z.string(), description: z.string() })
  .partial()
  .strip();

// Entries are copied, never assigned, so that an id such as "__proto__" stays a plain member.
function withEntry<T>(map: Readonly<Record<string, T>>, id: string, value: T | null) {
  const rest = Object.entries(map).filter(([key]) => key !== id);
  return Object.fromEntries(value === null ? rest : [...rest, [id, value]]) as Record<string, T>;
}

export const createProjectEditStore = () =>
  createPersistedStore<ProjectEditState & ProjectEditActions, 'patches' | 'removedIds'>(
    {
      key: STORAGE_KEYS.localProjects,
      version: 0,
      fields: {
        patches: z.record(z.string(), editSchema),
        removedIds: z.array(z.string()).transform((ids) => [...new Set(ids)]),
      },
    },
    (set) => ({
      patches: {},
      removedIds: [],
      setPatch: (id, edit) =>
        set((state) => ({
          patches: withEntry(state.patches, id, {
            ...(Object.hasOwn(state.patches, id) ? state.patches[id] : {}),
            ...edit,
          }),
        })),
      clearPatch: (id) => set((state) => ({ patches: withEntry(state.patches, id, null) })),
      remove: (id) =>
        set((state) =>
          state.removedIds.includes(id) ? state : { removedIds: [...state.removedIds, id] },
        ),
      restore: (id) =>
        set((state) => ({ removedIds: state.removedIds.filter((removed) => removed !== id) })),
    }),
  );

export const projectEditStore = createProjectEditStore();

export function useProjectEdits<T>(select: (state: ProjectEditState & ProjectEditActions) => T): T {
  return useStore(projectEditStore, select);
}

/** Each field from the patch when the patch has it, else from the project. */
export function applyProjectPatch(project: Project, patch: ProjectEdit | undefined): Project {
  if (!patch) return project;
  return {
    ...project,
    name: patch.name ?? project.name,
    slug: patch.slug ?? project.slug,
    description: patch.description ?? project.description,
  };
}

/** The listed projects as this machine shows them: removed ones left out, patches applied. */
export function locallyEditedProjects(
  projects: readonly Project[],
  { patches, removedIds }: ProjectEditState,
): Project[] {
  const removed = new Set(removedIds);
  return projects
    .filter((project) => !removed.has(project.id))
    .map((project) =>
      applyProjectPatch(
        project,
        Object.hasOwn(patches, project.id) ? patches[project.id] : undefined,
      ),
    );
}
