import { Panel } from './panel';
import { Skeleton } from './skeleton';

/** Placeholder rows of a list: an icon square, a bar of varying width and a short bar. */
export function RowsSkeleton({ rows = 8, height = 32 }: { rows?: number; height?: number }) {
  return (
    <div aria-hidden className="flex flex-col">
      {Array.from({ length: Math.max(0, rows) }, (_, index) => (
        <div key={index} className="flex items-center gap-3 px-3" style={{ height }}>
          <Skeleton className="size-3.5 rounded-sm" />
          {/* Widths differ from row to row so that the list does not look like a grid. */}
          <Skeleton className="h-2.5" style={{ width: `${40 + ((index * 13) % 45)}%` }} />
          <Skeleton className="ml-auto h-2.5 w-16" />
        </div>
      ))}
    </div>
  );
}

/** Placeholder cards: an icon and a title, two lines of text and three chips each. */
export function CardsSkeleton({ cards = 6 }: { cards?: number }) {
  return (
    <div aria-hidden className="grid grid-cols-[repeat(auto-fill,minmax(320px,1fr))] gap-3">
      {Array.from({ length: Math.max(0, cards) }, (_, index) => (
        <Panel key={index} className="gap-3 p-4">
          <div className="flex items-center gap-2.5">
            <Skeleton className="size-7 rounded-md" />
            <Skeleton className="h-3 w-2/5" />
          </div>
          <Skeleton className="h-2.5" />
          <Skeleton className="h-2.5 w-3/4" />
          <div className="flex gap-2">
            <Skeleton shape="chip" />
            <Skeleton shape="chip" />
            <Skeleton shape="chip" />
          </div>
        </Panel>
      ))}
    </div>
  );
}
