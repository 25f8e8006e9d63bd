import type { ReactNode } from 'react';
import { cx } from '../../../kit';

export interface Fact {
  readonly label: string;
  readonly value: ReactNode;
  readonly mono?: boolean;
  /** Long values wrap instead of being cut short. */
  readonly wrap?: boolean;
}

/** Labelled values, one per line: the label muted on the left, the value against the right. */
export function FactList({ items }: { items: readonly Fact[] }) {
  return (
    <dl className="divide-y divide-line-subtle">
      {items.map((item) => (
        <div key={item.label} className="flex min-h-9 items-center gap-3 py-1.5 text-sm">
          <dt className="shrink-0 text-fg-3">{item.label}</dt>
          <dd
            className={cx(
              'flex min-w-0 flex-1 items-center justify-end gap-1.5 text-right font-medium text-fg',
              item.mono && 'font-mono',
              item.wrap ? 'break-all' : 'truncate',
            )}
          >
            {item.value}
          </dd>
        </div>
      ))}
    </dl>
  );
}
