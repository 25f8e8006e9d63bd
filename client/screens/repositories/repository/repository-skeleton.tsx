import { CardsSkeleton, Skeleton } from '../../../kit';

/** The page's shape while the repository loads: the header's lines, then cards. */
export function RepositorySkeleton() {
  return (
    <div className="flex flex-col gap-4 px-2 pt-1">
      <div aria-hidden className="flex flex-col gap-2">
        <Skeleton className="h-6! w-1/3!" />
        <Skeleton className="w-1/2!" />
        <Skeleton className="h-8! w-28! rounded-md!" />
      </div>
      <div role="status" aria-label="Loading the repository">
        <CardsSkeleton cards={6} />
      </div>
    </div>
  );
}
