import { useMutation, useQueryClient } from '@tanstack/react-query';
import { replyToThread, resolveThread } from '../../../../core/api';
import { errorMessage } from '../../../../core/hooks';
import { queryKeys } from '../../../../core/query';
import type { ReviewThread, Uuid } from '@vantor/contract';
import { useToast } from '../../../../core/toast';

/** Replies to a line comment thread of the pull request `id`. */
export function useReplyToThread(id: Uuid) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  return useMutation({
    mutationFn: ({ threadId, body }: { threadId: Uuid; body: string }) =>
      replyToThread(threadId, { body: body.trim() }),
    onError: (error) =>
      toast({
        title: 'Could not post the reply',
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

/** Resolves or reopens a thread, shown at once and taken back on failure. */
export function useResolveThread(id: Uuid) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  const key = queryKeys.pullRequests.threads(id);
  return useMutation({
    mutationFn: ({ threadId, resolved }: { threadId: Uuid; resolved: boolean }) =>
      resolveThread(threadId, { resolved }),
    onMutate: async ({ threadId, resolved }) => {
      await queryClient.cancelQueries({ queryKey: key });
      const previous = queryClient.getQueryData<readonly ReviewThread[]>(key);
      if (previous) {
        queryClient.setQueryData<readonly ReviewThread[]>(
          key,
          previous.map((thread) => (thread.id === threadId ? { ...thread, resolved } : thread)),
        );
      }
      return { previous };
    },
    onError: (error, _change, context) => {
      if (context?.previous) queryClient.setQueryData(key, context.previous);
      toast({
        title: 'Could not update the thread',
        description: errorMessage(error, 'Unexpected error'),
        tone: 'danger',
      });
    },
    onSettled: () => queryClient.invalidateQueries({ queryKey: key }),
  });
}
