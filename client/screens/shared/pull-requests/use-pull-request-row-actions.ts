import { useMutation, useQueryClient } from '@tanstack/react-query';
import { useMemo } from 'react';
import { updatePullRequest } from '../../../core/api';
import { errorMessage, useCopyToClipboard } from '../../../core/hooks';
import { queryKeys } from '../../../core/query';
import type { PullRequest } from '@vantor/contract';
import { routes } from '../../../core/routes';
import { useToast } from '../../../core/toast';
import type { PullRequestStatus } from '../../../core/vocabulary';
import type { PullRequestRowActions } from './pull-request-row/row-menu';

interface StatusChange {
  readonly pullRequest: PullRequest;
  readonly status: PullRequestStatus;
}

/** The status change of a row menu. */
export function useSetPullRequestStatus() {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  return useMutation({
    mutationFn: ({ pullRequest, status }: StatusChange) =>
      updatePullRequest(pullRequest.id, { status }),
    onSuccess: (_answer, { pullRequest }) =>
      toast({
        title: `#${pullRequest.number} updated`,
        description: pullRequest.title,
        tone: 'success',
      }),
    onError: (error) =>
      toast({
        title: 'Could not update the pull request',
        description: errorMessage(error, 'Unexpected error.'),
        tone: 'danger',
      }),
    onSettled: () => queryClient.invalidateQueries({ queryKey: queryKeys.pullRequests.all }),
  });
}

/** What the row menus of a list do: copy, and change the status one row at a time. */
export function usePullRequestRowActions(): PullRequestRowActions {
  const { toast } = useToast();
  const { copy } = useCopyToClipboard();
  const setStatus = useSetPullRequestStatus();
  const pendingId = setStatus.isPending ? (setStatus.variables?.pullRequest.id ?? null) : null;
  const { mutate } = setStatus;

  return useMemo(
    () => ({
      pendingId,
      onCopyLink: (pullRequest) => {
        const link = `${window.location.origin}${routes.pullRequest(pullRequest.id)}`;
        void copy(link).then((copied) =>
          toast(
            copied
              ? { title: 'Link copied', tone: 'success' }
              : { title: 'Could not copy the link', tone: 'danger' },
          ),
        );
      },
      onCopyBranch: ({ source_branch: branch }) => {
        void copy(branch).then((copied) =>
          toast(
            copied
              ? { title: `Copied ${branch}`, tone: 'success' }
              : { title: 'Could not copy the branch name', tone: 'danger' },
          ),
        );
      },
      onSetStatus: (pullRequest, status) => mutate({ pullRequest, status }),
    }),
    [pendingId, copy, toast, mutate],
  );
}
