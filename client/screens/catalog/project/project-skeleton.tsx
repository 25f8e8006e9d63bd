import { Skeleton } from '../../../kit';

export function ProjectSkeleton() {
  return (
    <div role="status" aria-label="Loading project" aria-busy className="flex flex-col gap-4">
      <Skeleton className="w-40" />
      <Skeleton className="h-6 w-64" />
      <Skeleton className="w-80" />
      <div className="flex gap-4">
        {[0, 1, 2, 3, 4].map((key) => (
          <Skeleton key={key} shape="chip" className="w-24" />
        ))}
      </div>
      <div className="grid grid-cols-2 gap-3 xl:grid-cols-4">
        {[0, 1, 2, 3].map((key) => (
          <Skeleton key={key} shape="block" className="h-[92px]" />
        ))}
      </div>
      <Skeleton shape="block" className="h-64" />
    </div>
  );
}
