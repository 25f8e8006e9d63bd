import { useVirtualizer } from '@tanstack/react-virtual';
import { useEffect, useRef, type ReactNode } from 'react';
import type { DiffView } from '../../../core/stores';
import { UnifiedLineRow, SplitLineRow, type LineRowContext } from './diff-line-row';
import { ROW_HEIGHT, type DiffRow } from './diff-rows';
import { ExpanderRow, HunkHeaderRow } from './hunk-rows';
import { useElementSize } from '../../../core/hooks';

const GUTTER_WIDTH = 44;
const SIGN_WIDTH = 12;
/** Width of one column of 12 px monospace, for sizing only. */
const COLUMN_WIDTH = 7.23;

export interface DiffRowsViewProps {
  /** The accessible name of the scrolling region. */
  label: string;
  rows: readonly DiffRow[];
  view: DiffView;
  wrap: boolean;
  maxColumns: number;
  line: LineRowContext;
  onToggleHunk: (hunkIndex: number) => void;
  /** Rows drawn beyond each end of the view. */
  overscan: number;
  /** Draws the conversations, for diffs whose rows hold them. */
  renderThread?: (row: Extract<DiffRow, { type: 'thread' }>) => ReactNode;
  renderComposer?: (row: Extract<DiffRow, { type: 'composer' }>) => ReactNode;
  /** A row to bring to the middle of the view whenever `centerKey` changes. */
  centerIndex: number;
  centerKey: string | null;
}

const isMeasured = (row: DiffRow, wrap: boolean) =>
  row.type === 'thread' ||
  row.type === 'composer' ||
  (wrap && (row.type === 'unified' || row.type === 'split'));

/** The scrolling region of the diff; only the rows near the view exist. */
export function DiffRowsView({
  label,
  rows,
  view,
  wrap,
  maxColumns,
  line,
  onToggleHunk,
  overscan,
  renderThread,
  renderComposer,
  centerIndex,
  centerKey,
}: DiffRowsViewProps) {
  const scrollElement = useRef<HTMLDivElement>(null);
  const viewport = useElementSize(scrollElement);
  // The virtualiser hands out new functions each render; the library is built for that.
  // eslint-disable-next-line react-hooks/incompatible-library
  const virtualizer = useVirtualizer({
    count: rows.length,
    getScrollElement: () => scrollElement.current,
    estimateSize: (index) => ROW_HEIGHT[rows[index]?.type ?? 'unified'],
    // A wrapped line is measured under its own key, so that its height is not kept once the
    // lines stop wrapping; conversations keep their measured height across layouts.
    getItemKey: (index) => {
      const row = rows[index];
      if (!row) return index;
      return wrap && (row.type === 'unified' || row.type === 'split') ? `${row.key}~wrap` : row.key;
    },
    overscan,
  });

  const target = useRef(centerIndex);
  useEffect(() => {
    target.current = centerIndex;
  });
  useEffect(() => {
    if (centerKey !== null && target.current >= 0) {
      virtualizer.scrollToIndex(target.current, { align: 'center' });
    }
  }, [virtualizer, centerKey]);

  // Long lines scroll sideways in the unified layout; the split layout clips each half instead.
  const minWidth =
    !wrap && view === 'unified'
      ? GUTTER_WIDTH * 2 + SIGN_WIDTH + (maxColumns * COLUMN_WIDTH + 20)
      : 0;
  // Conversations stay as wide as the view while the lines scroll sideways under them.
  const pinned = viewport
    ? { position: 'sticky' as const, left: 0, width: viewport.width }
    : undefined;

  const draw = (row: DiffRow) => {
    switch (row.type) {
      case 'hunk':
        return <HunkHeaderRow row={row} onToggle={onToggleHunk} />;
      case 'expander':
        return <ExpanderRow row={row} />;
      case 'unified':
        return <UnifiedLineRow row={row} context={line} />;
      case 'split':
        return <SplitLineRow row={row} context={line} />;
      case 'thread':
        return <div style={pinned}>{renderThread?.(row)}</div>;
      case 'composer':
        return <div style={pinned}>{renderComposer?.(row)}</div>;
    }
  };

  return (
    <div
      ref={scrollElement}
      role="region"
      aria-label={label}
      tabIndex={0}
      className="min-h-0 flex-1 overflow-auto outline-none focus-visible:ring-2 focus-visible:ring-accent/40 focus-visible:ring-inset"
    >
      <div
        className="relative"
        style={{
          height: virtualizer.getTotalSize(),
          minWidth: '100%',
          width: minWidth || undefined,
        }}
      >
        {virtualizer.getVirtualItems().map((item) => {
          const row = rows[item.index];
          if (!row) return null;
          const measured = isMeasured(row, wrap);
          return (
            <div
              key={item.key}
              data-index={item.index}
              ref={measured ? virtualizer.measureElement : undefined}
              className="absolute top-0 left-0 w-full"
              style={{
                transform: `translateY(${item.start}px)`,
                height: measured ? undefined : item.size,
              }}
            >
              {draw(row)}
            </div>
          );
        })}
      </div>
    </div>
  );
}
