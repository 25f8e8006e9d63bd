import { useId, type ReactNode } from 'react';

/** One small titled panel of the details rail. */
export function RailPanel({
  title,
  actions,
  children,
}: {
  title: string;
  actions?: ReactNode;
  children: ReactNode;
}) {
  const headingId = useId();
  return (
    <section
      aria-labelledby={headingId}
      className="flex flex-col gap-2 rounded-panel border border-line bg-surface px-3 py-2.5"
    >
      <div className="flex min-h-6 items-center gap-2">
        <h2 id={headingId} className="flex-1 text-sm font-semibold text-fg-2">
          {title}
        </h2>
        {actions}
      </div>
      {children}
    </section>
  );
}

export function RailNote({ children }: { children: ReactNode }) {
  return <p className="text-sm text-fg-3">{children}</p>;
}
