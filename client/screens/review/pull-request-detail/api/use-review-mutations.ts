import { useMutation, useQueryClient } from '@tanstack/react-query';
import { requestReviewers, submitReview } from '../../../../core/api';
import { errorMessage } from '../../../../core/hooks';
import { queryKeys } from '../../../../core/query';
import type { Uuid } from '@vantor/contract';
import { useToast, type ToastOptions } from '../../../../core/toast';
import { VERDICTS, type Verdict } from '../review-verdicts';
import { refreshPullRequest } from './get-pull-request';

const submittedToasts: Readonly<Record<Verdict, ToastOptions>> = {
  approved: { title: 'Approved', tone: 'success' },
  changes_requested: { title: 'Changes requested', tone: 'warning' },
  commented: { title: 'Comment posted', tone: 'success' },
};

const isVerdict = (state: string): state is Verdict =>
  (VERDICTS as readonly string[]).includes(state);

export interface ReviewSubmission {
  readonly verdict: Verdict;
  readonly body: string;
}

export function useSubmitReview(id: Uuid) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  return useMutation({
    mutationFn: ({ verdict, body }: ReviewSubmission) =>
      submitReview(id, { state: verdict, body: body.trim(), comments: [] }),
    // The toast names what the server recorded, which is normally what was sent.
    onSuccess: (review, { verdict }) =>
      toast(submittedToasts[isVerdict(review.state) ? review.state : verdict]),
    onError: (error) =>
      toast({
        title: 'Could not submit the review',
        description: errorMessage(error, 'Unexpected error'),
        tone: 'danger',
      }),
    onSettled: () => refreshPullRequest(queryClient),
  });
}

export function useRequestReviewers(id: Uuid) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  return useMutation({
    mutationFn: (userIds: readonly Uuid[]) => requestReviewers(id, { user_ids: userIds }),
    onSuccess: (answer, userIds) => {
      queryClient.setQueryData(queryKeys.pullRequests.detail(id), answer);
      toast({
        title: userIds.length === 1 ? 'Review requested' : `${userIds.length} reviews requested`,
        tone: 'success',
      });
    },
    onError: (error) =>
      toast({
        title: 'Could not request the review',
        description: errorMessage(error, 'Unexpected error'),
        tone: 'danger',
      }),
    onSettled: () => refreshPullRequest(queryClient),
  });
}
