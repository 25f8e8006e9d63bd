import { useMutation, useQueryClient } from '@tanstack/react-query';
import {
  createProject,
  deleteProject,
  lacksOperation,
  updateProject,
  type NewProject,
} from '../api';
import { queryKeys } from '../query';
import type { Project, Uuid } from '@vantor/contract';
import { applyProjectPatch, projectEditStore, type ProjectEdit } from './project-edit-store';

export interface ProjectChangeResult {
  readonly project: Project;
  /** Kept on this machine only, because the server does not offer the operation. */
  readonly local: boolean;
}

export async function saveProjectEdit(
  project: Project,
  edit: ProjectEdit,
): Promise<ProjectChangeResult> {
  try {
    const saved = await updateProject(project.id, edit);
    projectEditStore.getState().clearPatch(project.id);
    return { project: saved, local: false };
  } catch (error) {
    if (!lacksOperation(error)) throw error;
    projectEditStore.getState().setPatch(project.id, edit);
    return { project: applyProjectPatch(project, edit), local: true };
  }
}

export async function removeProject(project: Project): Promise<ProjectChangeResult> {
  try {
    await deleteProject(project.id);
    return { project, local: false };
  } catch (error) {
    if (!lacksOperation(error)) throw error;
    projectEditStore.getState().remove(project.id);
    return { project, local: true };
  }
}

function useProjectMutation<Input, Output>(mutationFn: (input: Input) => Promise<Output>) {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn,
    onSuccess: () => void queryClient.invalidateQueries({ queryKey: queryKeys.projects.all }),
  });
}

export const useCreateProject = () => useProjectMutation((body: NewProject) => createProject(body));

export const useUpdateProject = () =>
  useProjectMutation(({ project, edit }: { project: Project; edit: ProjectEdit }) =>
    saveProjectEdit(project, edit),
  );

export const useDeleteProject = () =>
  useProjectMutation((project: Project) => removeProject(project));

/** The undo of a delete kept on this machine; nothing is sent. */
export const useRestoreProject = () =>
  useProjectMutation((id: Uuid) => {
    projectEditStore.getState().restore(id);
    return Promise.resolve(id);
  });
