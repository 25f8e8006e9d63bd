import { Plus } from 'lucide-react';
import type { DiffLineKind } from '../../../core/vocabulary';
import { cx, focusRing, Tooltip } from '../../../kit';
import type { LineAnchor } from './diff-rows';

const gutterTint: Partial<Record<DiffLineKind, string>> = {
  added: 'bg-diff-add-bg-strong',
  removed: 'bg-diff-del-bg-strong',
};

export interface LineGutterProps {
  number: number | null;
  kind: DiffLineKind | null;
  /** Where a comment on this line attaches; no button without one. */
  anchor?: LineAnchor | null;
  hasThreads?: boolean;
  onComment?: (anchor: LineAnchor) => void;
}

/** A line-number column; the first of a line carries the button that opens the comment composer. */
export function LineGutter({ number, kind, anchor, hasThreads, onComment }: LineGutterProps) {
  return (
    <div
      className={cx(
        'relative w-11 shrink-0 pr-2 text-right font-mono text-[12px] leading-5 text-fg-muted tabular-nums select-none',
        (kind && gutterTint[kind]) ?? 'bg-diff-gutter',
      )}
    >
      {number ?? ''}
      {anchor && onComment && (
        <Tooltip content={`Comment on line ${anchor.line}`} side="right">
          <button
            type="button"
            aria-label={`Comment on line ${anchor.line}`}
            onClick={() => onComment(anchor)}
            className={cx(
              'absolute top-0.5 left-0.5 flex size-4 items-center justify-center rounded-sm bg-accent-solid text-white',
              'opacity-0 group-hover/line:opacity-100 focus-visible:opacity-100',
              hasThreads && 'group-hover/line:opacity-70 focus-visible:opacity-70',
              focusRing,
            )}
          >
            <Plus aria-hidden className="size-3" />
          </button>
        </Tooltip>
      )}
    </div>
  );
}
