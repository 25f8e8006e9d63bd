import { useMutation, useQueryClient } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import { createPullRequest, requestReviewers, updatePullRequest } from '../../../../core/api';
import { errorMessage } from '../../../../core/hooks';
import { queryKeys } from '../../../../core/query';
import type { PullRequest, Uuid } from '@vantor/contract';
import { routes } from '../../../../core/routes';
import { useToast } from '../../../../core/toast';

export interface NewPullRequestDraft {
  readonly repositoryId: Uuid;
  readonly source: string;
  readonly target: string;
  readonly title: string;
  /** Sent exactly as typed. */
  readonly description: string;
  readonly draft: boolean;
  readonly reviewerIds: readonly Uuid[];
  readonly labels: readonly string[];
}

/**
 * Creates the pull request, then asks the reviewers and sets the labels; each answer replaces
 * the one before. A failure after the first step leaves a pull request behind, which the toast
 * cannot undo: submitting again creates another.
 */
async function submitDraft(draft: NewPullRequestDraft): Promise<PullRequest> {
  let result = await createPullRequest(draft.repositoryId, {
    source_branch: draft.source,
    target_branch: draft.target,
    title: draft.title.trim(),
    description: draft.description,
    draft: draft.draft,
  });
  if (draft.reviewerIds.length > 0) {
    result = await requestReviewers(result.id, { user_ids: draft.reviewerIds });
  }
  if (draft.labels.length > 0) {
    result = await updatePullRequest(result.id, { labels: draft.labels });
  }
  return result;
}

export function useCreatePullRequest({ onCreated }: { onCreated: () => void }) {
  const queryClient = useQueryClient();
  const navigate = useNavigate();
  const { toast } = useToast();
  return useMutation({
    mutationFn: submitDraft,
    onSuccess: (created) => {
      toast({
        title: `Pull request #${created.number} created`,
        description: created.title,
        tone: 'success',
      });
      onCreated();
      void navigate(routes.pullRequest(created.id));
    },
    onError: (error) =>
      toast({
        title: 'Could not create the pull request',
        description: errorMessage(error, 'Unexpected error.'),
        tone: 'danger',
      }),
    onSettled: () =>
      Promise.all([
        queryClient.invalidateQueries({ queryKey: queryKeys.pullRequests.all }),
        queryClient.invalidateQueries({ queryKey: queryKeys.repositories.all }),
      ]),
  });
}
