import { Skeleton, SkeletonText } from '../../../kit';

/** The shape of the page while the pull request loads. */
export function DetailSkeleton() {
  return (
    <div role="status" aria-busy="true" className="flex flex-col gap-4">
      <span className="sr-only">Loading the pull request…</span>
      <Skeleton className="w-64!" />
      <div className="flex items-center gap-3">
        <Skeleton className="h-6! w-96!" />
        <Skeleton shape="chip" />
        <Skeleton className="ml-auto h-7! w-48!" />
      </div>
      <div className="flex gap-4 border-b border-line-subtle pb-2">
        {[72, 56, 72, 60, 68, 92].map((width, index) => (
          <Skeleton key={index} style={{ width }} />
        ))}
      </div>
      {[0, 1].map((panel) => (
        <div
          key={panel}
          className="max-w-[900px] rounded-panel border border-line bg-surface p-3.5"
        >
          <Skeleton className="mb-3 w-40!" />
          <SkeletonText lines={3} />
        </div>
      ))}
    </div>
  );
}
