import { GitMerge, Inbox, Layers, Timer, type LucideIcon } from 'lucide-react';
import type { ReviewFigure, ReviewFigureId } from './review-figures';

const icons: Record<ReviewFigureId, LucideIcon> = {
  awaiting: Inbox,
  median: Timer,
  load: Layers,
  landed: GitMerge,
};

/** The figures over the queues, as a wrapping row of cards. */
export function ReviewFigureCards({ figures }: { figures: readonly ReviewFigure[] }) {
  return (
    <ul aria-label="Review figures" className="flex flex-wrap gap-3">
      {figures.map((figure) => {
        const Icon = icons[figure.id];
        return (
          <li
            key={figure.id}
            className="flex min-w-[168px] flex-1 items-start gap-3 rounded-panel border border-line bg-surface p-3.5"
          >
            <span
              aria-hidden
              className="flex size-8 shrink-0 items-center justify-center rounded-md bg-surface-2 text-fg-2"
            >
              <Icon className="size-4" />
            </span>
            <div className="min-w-0">
              <p className="text-xs font-medium tracking-wide text-fg-3 uppercase">
                {figure.label}
              </p>
              <p className="text-xl font-semibold text-fg-strong tabular-nums">{figure.value}</p>
              <p className="text-sm text-fg-3">{figure.hint}</p>
            </div>
          </li>
        );
      })}
    </ul>
  );
}
