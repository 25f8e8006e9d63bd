import { useMutation, useQueryClient } from '@tanstack/react-query';
import { createThread } from '../../../../../core/api';
import { errorMessage } from '../../../../../core/hooks';
import { queryKeys } from '../../../../../core/query';
import type { Uuid } from '@vantor/contract';
import { useToast } from '../../../../../core/toast';
import type { LineAnchor } from '../../../../shared/diff/diff-rows';

export interface NewLineComment {
  readonly anchor: LineAnchor;
  readonly body: string;
}

/** Starts a conversation on one line of a changed file of the pull request `id`. */
export function useCreateThread(id: Uuid) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  return useMutation({
    mutationFn: ({ anchor, body }: NewLineComment) =>
      createThread(id, {
        path: anchor.path,
        line: anchor.line,
        side: anchor.side,
        body: body.trim(),
      }),
    onSuccess: (thread, { anchor }) =>
      toast({
        title: `Comment added on line ${typeof thread?.line === 'number' ? thread.line : anchor.line}`,
        tone: 'success',
      }),
    onError: (error) =>
      toast({
        title: 'Could not post the comment',
        description: errorMessage(error, 'Unexpected error'),
        tone: 'danger',
      }),
    onSettled: () =>
      Promise.all([
        queryClient.invalidateQueries({ queryKey: queryKeys.pullRequests.threads(id) }),
        queryClient.invalidateQueries({ queryKey: queryKeys.pullRequests.detail(id) }),
      ]),
  });
}
