import type { ReactNode } from 'react';
import { formatCount } from '../../../../core/format';
import { IconCircle, Panel } from '../../../../kit';

/** One figure of the overview, its meaning in the hover title. */
export function StatTile({
  icon,
  value,
  label,
  hint,
}: {
  icon: ReactNode;
  value: number;
  label: string;
  hint: string;
}) {
  return (
    <Panel title={hint} className="flex min-w-[180px] flex-1 items-center gap-3 p-3.5">
      <IconCircle icon={icon} size="lg" tone="accent" />
      <div className="flex min-w-0 flex-col">
        <span className="text-2xl font-semibold text-fg-strong tabular-nums">
          {formatCount(value)}
        </span>
        <span className="text-sm text-fg-3">{label}</span>
      </div>
    </Panel>
  );
}
