import { ChevronDown, ChevronRight, UnfoldVertical } from 'lucide-react';
import { Button, cx, focusRing, ReasonTooltip } from '../../../kit';
import type { DiffRow } from './diff-rows';

export function HunkHeaderRow({
  row,
  onToggle,
}: {
  row: Extract<DiffRow, { type: 'hunk' }>;
  onToggle: (hunkIndex: number) => void;
}) {
  const label = `${row.collapsed ? 'Expand' : 'Collapse'} hunk ${row.ranges}`;
  return (
    <div className="flex h-[26px] items-center gap-2 bg-diff-hunk-bg px-2 font-mono text-[12px] whitespace-nowrap">
      <button
        type="button"
        aria-label={label}
        aria-expanded={!row.collapsed}
        title={label}
        onClick={() => onToggle(row.hunkIndex)}
        className={cx(
          'flex size-4 shrink-0 items-center justify-center rounded-sm text-fg-3 hover:bg-surface-2 hover:text-fg',
          focusRing,
        )}
      >
        {row.collapsed ? (
          <ChevronRight className="size-3.5" />
        ) : (
          <ChevronDown className="size-3.5" />
        )}
      </button>
      <span className="text-diff-hunk-text">{row.ranges}</span>
      {row.section !== '' && <span className="min-w-0 truncate text-fg-muted">{row.section}</span>}
    </div>
  );
}

const UNAVAILABLE = 'The surrounding unchanged lines are not part of this patch.';

function hiddenText(hidden: number): string {
  if (hidden < 0) return 'Rest of the file';
  return hidden === 1 ? '1 unchanged line' : `${hidden} unchanged lines`;
}

/** Unchanged lines outside the patch; the API does not send them, so they cannot be opened. */
export function ExpanderRow({ row }: { row: Extract<DiffRow, { type: 'expander' }> }) {
  return (
    <div className="flex h-6 items-center gap-2 border-y border-line-subtle bg-diff-gutter px-2 text-xs text-fg-muted">
      <UnfoldVertical
        aria-hidden
        className={cx('size-3.5', row.direction === 'up' && 'rotate-180')}
      />
      <span>{hiddenText(row.hidden)}</span>
      {(['Expand 20 lines', 'Expand all'] as const).map((label) => (
        <ReasonTooltip key={label} reason={UNAVAILABLE}>
          <Button size="sm" variant="ghost" disabled className="h-5 px-1.5 text-xs">
            {label}
          </Button>
        </ReasonTooltip>
      ))}
    </div>
  );
}
