import { useMutation, useQueryClient } from '@tanstack/react-query';
import { deleteBranch } from '../../../../core/api';
import { errorMessage } from '../../../../core/hooks';
import { queryKeys } from '../../../../core/query';
import type { Uuid } from '@vantor/contract';
import { useToast } from '../../../../core/toast';
import { refreshPullRequest } from './get-pull-request';

/** Deletes a branch of the repository once its pull request has been merged. */
export function useDeleteBranch(repositoryId: Uuid) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  return useMutation({
    mutationFn: (branch: string) => deleteBranch(repositoryId, branch),
    onSuccess: (_answer, branch) => toast({ title: `Deleted ${branch}`, tone: 'success' }),
    onError: (error) =>
      toast({
        title: 'Could not delete the branch',
        description: errorMessage(error, 'Unexpected error'),
        tone: 'danger',
      }),
    onSettled: () =>
      Promise.all([
        queryClient.invalidateQueries({
          queryKey: queryKeys.repositories.branches(repositoryId, { per_page: 100 }),
        }),
        refreshPullRequest(queryClient),
      ]),
  });
}
