import { ClipboardCheck, RotateCw } from 'lucide-react';
import { useMemo } from 'react';
import { errorMessage, useNow } from '../../../core/hooks';
import { routes } from '../../../core/routes';
import { useAuthStore } from '../../../core/session';
import { Button, ButtonLink, EmptyState, InlineAlert, Skeleton } from '../../../kit';
import { useAllRepositories } from '../../../core/query/get-all-repositories';
import { useReviewQueueSource } from './api/get-review-queue';
import { ReviewFigureCards } from './review-figure-cards';
import { reviewFigures } from './review-figures';
import { ReviewQueueList } from './review-queue-list';
import { buildReviewQueues } from './review-queues';
import { reviewRows } from './review-rows';

function QueueSkeleton() {
  return (
    <div role="status" aria-busy="true" className="flex flex-col gap-2 px-4">
      <span className="sr-only">Loading your review queue</span>
      {[0, 1, 2, 3, 4].map((index) => (
        <div
          key={index}
          className="flex h-[80px] items-center gap-3 rounded-panel border border-line bg-surface px-3.5"
        >
          <div className="flex flex-1 flex-col gap-2">
            <Skeleton className="max-w-full" style={{ width: 320 - index * 24 }} />
            <Skeleton className="max-w-full" style={{ width: 420 }} />
          </div>
          <Skeleton shape="chip" className="h-7! w-20!" />
        </div>
      ))}
    </div>
  );
}

/** The pull requests waiting on the signed-in user's review, in four queues. */
export function ReviewsPage() {
  const user = useAuthStore((state) => state.user);
  const source = useReviewQueueSource();
  const repositories = useAllRepositories();
  const now = useNow();

  const queues = useMemo(
    () => buildReviewQueues(source.data?.items ?? [], user?.id),
    [source.data, user?.id],
  );
  const repositoryItems = repositories.data?.items;
  const repositoryNames = useMemo(
    () => new Map((repositoryItems ?? []).map((repository) => [repository.id, repository.name])),
    [repositoryItems],
  );
  const rows = useMemo(() => reviewRows(queues.queues), [queues]);
  const figures = reviewFigures(queues, now);
  const nothingAssigned = queues.queues.every((queue) => queue.entries.length === 0);
  const loading = source.isPending || repositories.isPending;

  // A failed refresh keeps the loaded queues on screen, with the failure above them.
  const refreshFailed = source.isError && source.data !== undefined;

  let body;
  if (source.isError && !refreshFailed) {
    body = (
      <EmptyState
        role="alert"
        icon={<ClipboardCheck />}
        title="Your review queue could not be loaded"
        description={errorMessage(source.error, 'The request failed.')}
        action={
          <Button
            variant="primary"
            leftIcon={<RotateCw className="size-3.5" />}
            loading={source.isFetching}
            onClick={() => void source.refetch()}
          >
            Retry
          </Button>
        }
      />
    );
  } else if (loading) {
    body = <QueueSkeleton />;
  } else if (nothingAssigned) {
    body = (
      <EmptyState
        icon={<ClipboardCheck />}
        title="No reviews are assigned to you"
        description="When someone requests your review it lands here, oldest request first."
        action={<ButtonLink to={routes.pullRequests()}>Browse pull requests</ButtonLink>}
      />
    );
  } else {
    body = (
      <>
        <div className="px-4 pb-1">
          <ReviewFigureCards figures={figures} />
        </div>
        <ReviewQueueList rows={rows} repositoryNames={repositoryNames} />
      </>
    );
  }

  return (
    <div className="flex h-full min-h-0 flex-col">
      <header className="flex flex-col gap-0.5 px-4 pt-1 pb-3">
        <h1 className="text-xl font-semibold text-fg-strong">Reviews</h1>
        <p className="text-base text-fg-2">
          Everything waiting on {user?.name || 'you'}, oldest request first.
        </p>
      </header>
      {refreshFailed && (
        <InlineAlert
          className="mx-4 mb-2"
          title="Your review queue could not be refreshed"
          message={errorMessage(source.error, 'The request failed.')}
          onRetry={() => void source.refetch()}
          retrying={source.isFetching}
        />
      )}
      {body}
    </div>
  );
}
