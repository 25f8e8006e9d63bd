import type { ReactNode } from 'react';
import { EmptyState, Skeleton } from '../../../../kit';

/** The viewer's rounded panel on the code background. */
export function DiffFrame({ children, busy }: { children: ReactNode; busy?: boolean }) {
  return (
    <div
      aria-busy={busy || undefined}
      className="flex h-full min-h-0 min-w-0 flex-1 flex-col overflow-hidden rounded-panel border border-line-subtle bg-code"
    >
      {children}
    </div>
  );
}

export function DiffSkeleton() {
  return (
    <DiffFrame busy>
      <span className="sr-only">Loading diff</span>
      <div className="flex h-10 shrink-0 items-center gap-3 border-b border-line-subtle px-3">
        <Skeleton className="w-56" />
        <span className="flex-1" />
        <Skeleton shape="chip" className="w-28" />
        <Skeleton shape="chip" className="w-20" />
      </div>
      <Skeleton animated={false} className="h-[26px] rounded-none" />
      <div className="flex flex-col gap-2 p-3">
        {Array.from({ length: 18 }, (_, i) => (
          <Skeleton key={i} style={{ width: `${30 + ((i * 37) % 55)}%` }} />
        ))}
      </div>
    </DiffFrame>
  );
}

/** A state shown in place of the rows, centred under the toolbar. */
export function DiffPlaceholder({
  icon,
  title,
  description,
  action,
}: {
  icon: ReactNode;
  title: string;
  description: string;
  action?: ReactNode;
}) {
  return (
    <div className="flex min-h-0 flex-1 items-center justify-center overflow-auto">
      <EmptyState icon={icon} title={title} description={description} action={action} />
    </div>
  );
}
