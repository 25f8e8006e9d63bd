import { useMutation, useQueryClient } from '@tanstack/react-query';
import { mergePullRequest } from '../../../../core/api';
import { errorMessage } from '../../../../core/hooks';
import { queryKeys } from '../../../../core/query';
import type { PullRequest, Uuid } from '@vantor/contract';
import { useToast } from '../../../../core/toast';
import type { MergeMethod } from '../../../../core/vocabulary';
import { refreshPullRequest } from './get-pull-request';

export interface MergeRequest {
  readonly strategy: MergeMethod;
  readonly commitTitle: string;
}

/** Shows the pull request as merged at once, and as it was if the merge fails. */
export function useMergePullRequest(id: Uuid) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  const key = queryKeys.pullRequests.detail(id);
  return useMutation({
    mutationFn: ({ strategy, commitTitle }: MergeRequest) =>
      mergePullRequest(id, { strategy, commit_title: commitTitle }),
    onMutate: async () => {
      await queryClient.cancelQueries({ queryKey: key });
      const previous = queryClient.getQueryData<PullRequest>(key);
      if (previous) queryClient.setQueryData<PullRequest>(key, { ...previous, status: 'merged' });
      return { previous };
    },
    onSuccess: (answer) => {
      queryClient.setQueryData(key, answer);
      toast({
        title: `Merged #${answer.number}`,
        description: `${answer.source_branch} into ${answer.target_branch}`,
        tone: 'success',
      });
    },
    onError: (error, _request, context) => {
      if (context?.previous) queryClient.setQueryData(key, context.previous);
      toast({
        title: 'Merge failed',
        description: errorMessage(error, 'Unexpected error'),
        tone: 'danger',
      });
    },
    onSettled: () => refreshPullRequest(queryClient),
  });
}
