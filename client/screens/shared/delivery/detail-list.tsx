import type { ReactNode } from 'react';

export interface DetailItem {
  readonly label: string;
  readonly value: ReactNode;
}

/** Labelled values, one per row, the values against the right edge. */
export function DetailList({ items }: { items: readonly DetailItem[] }) {
  return (
    <dl className="divide-y divide-line-subtle">
      {items.map((item) => (
        <div key={item.label} className="flex min-h-8 items-center gap-3 py-1.5 text-sm">
          <dt className="w-[92px] shrink-0 text-fg-3">{item.label}</dt>
          <dd className="flex min-w-0 flex-1 items-center justify-end gap-1.5 text-right text-fg">
            {item.value}
          </dd>
        </div>
      ))}
    </dl>
  );
}
