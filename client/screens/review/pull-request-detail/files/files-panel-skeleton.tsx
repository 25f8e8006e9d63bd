import { Skeleton } from '../../../../kit';

/** The files panel while the list loads: its filter bar, summary and eight rows. */
export function FilesPanelSkeleton() {
  return (
    <div
      aria-hidden
      className="flex h-full w-[255px] shrink-0 flex-col overflow-hidden rounded-panel border border-line-subtle bg-surface"
    >
      <div className="flex shrink-0 items-center gap-1.5 border-b border-line-subtle p-2">
        <Skeleton className="h-8 flex-1 rounded-md" />
        <Skeleton className="size-8 rounded-md" />
      </div>
      <div className="flex h-[30px] shrink-0 items-center justify-between border-b border-line-subtle px-3">
        <Skeleton className="w-24" />
        <Skeleton className="w-12" />
      </div>
      <div className="flex flex-col p-1">
        {Array.from({ length: 8 }, (_, i) => (
          <div key={i} className="flex h-[30px] items-center gap-2 px-1.5">
            <Skeleton className="size-[18px] rounded-sm" />
            <Skeleton style={{ width: `${45 + ((i * 23) % 40)}%` }} />
          </div>
        ))}
      </div>
    </div>
  );
}
