import { Skeleton } from '../../../../kit';

const TITLE_WIDTHS = [240, 320, 280, 360, 300];

/** A placeholder of one row; title widths vary by index so that the list reads as content. */
export function PullRequestRowSkeleton({ index }: { index: number }) {
  return (
    <div className="flex h-[60px] items-center gap-3 border-b border-line-subtle px-4">
      <Skeleton shape="circle" className="size-4" />
      <div className="flex min-w-0 flex-1 flex-col gap-2">
        <div className="flex items-center gap-2">
          <Skeleton
            className="max-w-full"
            style={{ width: TITLE_WIDTHS[index % TITLE_WIDTHS.length] }}
          />
          <Skeleton shape="chip" className="h-4!" />
        </div>
        <Skeleton className="max-w-full" style={{ width: 300 }} />
      </div>
      <div className="flex shrink-0 items-center gap-4">
        <Skeleton className="w-8!" />
        <Skeleton shape="circle" className="size-5" />
        <Skeleton className="w-12!" />
      </div>
    </div>
  );
}
