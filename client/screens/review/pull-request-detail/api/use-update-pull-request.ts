import { useMutation, useQueryClient } from '@tanstack/react-query';
import { updatePullRequest, type PullRequestChanges } from '../../../../core/api';
import { errorMessage } from '../../../../core/hooks';
import { queryKeys } from '../../../../core/query';
import type { PullRequest, Uuid } from '@vantor/contract';
import { useToast } from '../../../../core/toast';
import { refreshPullRequest } from './get-pull-request';

export interface PullRequestUpdate {
  readonly changes: PullRequestChanges;
  /** The success toast; "Pull request updated" when not given. */
  readonly successTitle?: string;
}

/** Writes the new title, description and status at once, and takes them back on failure. */
export function useUpdatePullRequest(id: Uuid) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  const key = queryKeys.pullRequests.detail(id);
  return useMutation({
    mutationFn: ({ changes }: PullRequestUpdate) => updatePullRequest(id, changes),
    onMutate: async ({ changes }) => {
      await queryClient.cancelQueries({ queryKey: key });
      const previous = queryClient.getQueryData<PullRequest>(key);
      if (previous) {
        const { title, description, status } = changes;
        queryClient.setQueryData<PullRequest>(key, {
          ...previous,
          ...(title !== undefined && { title }),
          ...(description !== undefined && { description }),
          ...(status !== undefined && { status }),
        });
      }
      return { previous };
    },
    onSuccess: (answer, { successTitle }) => {
      queryClient.setQueryData(key, answer);
      toast({ title: successTitle ?? 'Pull request updated', tone: 'success' });
    },
    onError: (error, _update, context) => {
      if (context?.previous) queryClient.setQueryData(key, context.previous);
      toast({
        title: 'Could not update the pull request',
        description: errorMessage(error, 'Unexpected error'),
        tone: 'danger',
      });
    },
    onSettled: () => refreshPullRequest(queryClient),
  });
}
