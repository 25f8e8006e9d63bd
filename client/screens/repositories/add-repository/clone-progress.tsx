import { LoaderCircle } from 'lucide-react';
import type { GitProgress } from '../../../core/git';

/** A striped bar for a running clone; without a reported amount it runs indeterminate. */
export function CloneProgress({ progress }: { progress: GitProgress | null }) {
  const percent = progress && progress.percent > 0 ? progress.percent : null;
  const label = `${progress?.operation ?? 'Cloning'}${progress?.message ? ` — ${progress.message}` : ''}`;
  const valueText = percent === null ? 'working…' : `${Math.round(percent)}%`;
  return (
    <div className="flex flex-col gap-1.5">
      <div className="flex items-center gap-2 text-sm text-fg-2">
        <LoaderCircle aria-hidden className="size-3.5 shrink-0 motion-safe:animate-spin" />
        <span className="min-w-0 flex-1 truncate" title={label}>
          {label}
        </span>
        <span className="shrink-0 font-mono text-xs text-fg-muted tabular-nums">{valueText}</span>
      </div>
      <div
        role="progressbar"
        aria-label="Clone progress"
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={percent === null ? undefined : Math.round(percent)}
        aria-valuetext={`${label}: ${valueText}`}
        className="relative h-2 overflow-hidden rounded-full bg-surface-2"
      >
        <div
          className="h-full rounded-full bg-accent bg-stripes motion-safe:animate-progress-stripes motion-safe:transition-[width]"
          style={{ width: percent === null ? '100%' : `${percent}%` }}
        />
      </div>
    </div>
  );
}
