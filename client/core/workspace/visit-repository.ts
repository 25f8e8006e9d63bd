import { useEffect } from 'react';
import type { Repository } from '@vantor/contract';
import { workspaceStore } from './workspace-store';

type VisitedRepository = Pick<Repository, 'id' | 'name' | 'full_name' | 'project_id'>;

/** Makes the repository the workspace's own and puts it first among the recent ones. */
export function visitRepository(repository: VisitedRepository): void {
  workspaceStore.getState().visitRepository({
    id: repository.id,
    name: repository.name,
    fullName: repository.full_name,
    projectId: repository.project_id,
  });
}

/** Counts showing a repository, or something of it, as a visit once the record is known. */
export function useVisitRepository(repository: VisitedRepository | undefined): void {
  const { id, name, full_name: fullName, project_id: projectId } = repository ?? {};
  useEffect(() => {
    // The primitives, not the record, decide: a refetch of the same repository is no new visit.
    if (id && name !== undefined && fullName !== undefined && projectId) {
      visitRepository({ id, name, full_name: fullName, project_id: projectId });
    }
  }, [id, name, fullName, projectId]);
}
