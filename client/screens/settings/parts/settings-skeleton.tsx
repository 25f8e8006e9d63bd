import { Skeleton } from '../../../kit';

/** Placeholder rows of label and control while a section's data loads. */
export function SettingsSkeleton({ rows = 4 }: { rows?: number }) {
  return (
    <div aria-hidden data-testid="settings-skeleton" className="flex flex-col gap-4">
      {Array.from({ length: rows }, (_, index) => (
        <div key={index} className="flex items-center justify-between gap-4">
          <div className="flex w-1/2 flex-col gap-1.5">
            <Skeleton className="w-1/3" />
            <Skeleton className="h-2.5 w-2/3" />
          </div>
          <Skeleton className="h-7 w-40 rounded-md" />
        </div>
      ))}
    </div>
  );
}

/** Placeholder table cells while a list loads. */
export function TableSkeleton({ rows = 6, columns = 4 }: { rows?: number; columns?: number }) {
  return (
    <div aria-hidden data-testid="table-skeleton" className="flex flex-col">
      {Array.from({ length: rows }, (_, row) => (
        <div
          key={row}
          className="grid gap-4 border-b border-line-subtle px-4 py-3 last:border-b-0"
          style={{ gridTemplateColumns: `repeat(${columns}, minmax(0, 1fr))` }}
        >
          {Array.from({ length: columns }, (_, column) => (
            <Skeleton key={column} className={column === 0 ? 'w-3/4' : 'w-1/2'} />
          ))}
        </div>
      ))}
    </div>
  );
}
