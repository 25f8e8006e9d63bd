import type { Tone } from '../../../core/vocabulary';
import { cx } from '../../../kit';
import { sparklineHeights } from './deployment-stats';

// Whole class names, so that the style build finds them.
const barTones: Partial<Record<Tone, string>> = {
  success: 'bg-success',
  info: 'bg-info',
  accent: 'bg-accent',
  warning: 'bg-warning',
};

/** Seven bars, today's at full strength; drawn for the eye only. */
export function Sparkline({ values, tone }: { values: readonly number[]; tone: Tone }) {
  const heights = sparklineHeights(values);
  return (
    <div aria-hidden className="flex h-4 w-[68px] shrink-0 items-end gap-[3px]">
      {heights.map((height, index) => (
        <span
          key={index}
          className={cx(
            'min-w-0 flex-1 rounded-[1px]',
            barTones[tone] ?? 'bg-fg-muted',
            index < heights.length - 1 && 'opacity-40',
          )}
          style={{ height: `${height}%` }}
        />
      ))}
    </div>
  );
}
