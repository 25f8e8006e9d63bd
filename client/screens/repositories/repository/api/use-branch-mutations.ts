import { useMutation, useQueryClient, type QueryClient } from '@tanstack/react-query';
import { createBranch, deleteBranch } from '../../../../core/api';
import { queryKeys } from '../../../../core/query';
import type { Branch, Uuid } from '@vantor/contract';

/** A branch change touches every repository query and the activity feed. */
function refreshAfterBranchChange(queryClient: QueryClient) {
  return Promise.all([
    queryClient.invalidateQueries({ queryKey: queryKeys.repositories.all }),
    queryClient.invalidateQueries({ queryKey: queryKeys.activities.all }),
  ]);
}

export function useCreateBranch(repositoryId: Uuid) {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: (input: { name: string; from: string }) => createBranch(repositoryId, input),
    onSuccess: () => refreshAfterBranchChange(queryClient),
  });
}

export function useDeleteBranch(repositoryId: Uuid) {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: (name: string) => deleteBranch(repositoryId, name),
    onSuccess: () => refreshAfterBranchChange(queryClient),
  });
}

/**
 * The platform has no rename: the new branch is created at the old one's head, then the old one
 * is deleted. A failed delete leaves both, so the lists are refreshed whenever the create held.
 */
export function useRenameBranch(repositoryId: Uuid) {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: async ({ from, to }: { from: string; to: string }): Promise<Branch> => {
      const created = await createBranch(repositoryId, { name: to, from });
      try {
        await deleteBranch(repositoryId, from);
      } finally {
        await refreshAfterBranchChange(queryClient);
      }
      return created;
    },
  });
}
