import { Skeleton } from '../../kit';

const PANEL_ROWS = 8;
const TABS = 6;
// Varying widths make the lines read as text rather than as a pattern.
const LINE_WIDTHS = [92, 78, 85, 64, 88, 71, 96, 58, 83, 75, 90, 67, 80, 54];

/** The shape of a detail screen, shown while a screen's code loads. */
export function PageSkeleton() {
  return (
    <div role="status" aria-busy="true" className="flex flex-col gap-4">
      <span className="sr-only">Loading</span>
      <Skeleton className="w-48!" />
      <div className="flex items-center gap-3">
        <div className="flex flex-1 flex-col gap-2">
          <Skeleton className="h-6! w-72!" />
          <Skeleton className="w-40!" />
        </div>
        <Skeleton className="h-8! w-24! rounded-md!" />
        <Skeleton className="h-8! w-24! rounded-md!" />
      </div>
      <Skeleton className="w-[56%]!" />
      <div className="flex gap-5 border-b border-line-subtle pb-2">
        {Array.from({ length: TABS }, (_, index) => (
          <Skeleton key={index} className="w-16!" />
        ))}
      </div>
      <div className="flex gap-4">
        <div className="flex w-64 shrink-0 flex-col gap-1 rounded-panel border border-line-subtle p-2">
          {Array.from({ length: PANEL_ROWS }, (_, index) => (
            <Skeleton key={index} className="h-[30px]! rounded-md!" />
          ))}
        </div>
        <div className="flex min-w-0 flex-1 flex-col gap-3 rounded-panel border border-line-subtle p-4">
          {LINE_WIDTHS.map((width, index) => (
            <Skeleton key={index} style={{ width: `${width}%` }} />
          ))}
        </div>
      </div>
    </div>
  );
}
