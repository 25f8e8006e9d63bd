import { motion } from 'motion/react';
import { Fragment, useEffect, useRef, type ReactNode } from 'react';
import { usePrefersReducedMotion } from '../../core/hooks';
import { layoutTransition } from '../../core/motion';
import { formatShortcut } from '../../core/shortcuts';
import { cx, KbdGroup } from '../../kit';
import type { PaletteRow, PaletteSection } from './palette-item';

export const PALETTE_LIST_ID = 'palette-list';
export const paletteRowId = (index: number) => `palette-row-${index}`;

/** The title with the matched characters marked. */
function MarkedTitle({ title, positions }: { title: string; positions: readonly number[] }) {
  if (positions.length === 0) return <>{title}</>;
  const marked = new Set(positions);
  const parts: ReactNode[] = [];
  let start = 0;
  for (let i = 1; i <= title.length; i += 1) {
    if (i < title.length && marked.has(i) === marked.has(start)) continue;
    const text = title.slice(start, i);
    parts.push(
      marked.has(start) ? (
        <mark key={start} className="bg-transparent font-semibold text-accent-text">
          {text}
        </mark>
      ) : (
        <Fragment key={start}>{text}</Fragment>
      ),
    );
    start = i;
  }
  return <>{parts}</>;
}

interface RowProps {
  row: PaletteRow;
  index: number;
  active: boolean;
  onHover: (index: number) => void;
  onRun: (row: PaletteRow) => void;
}

function Row({ row, index, active, onHover, onRun }: RowProps) {
  const { item } = row;
  const reduced = usePrefersReducedMotion();
  const unavailable = item.disabledReason !== undefined;
  const Icon = item.icon;
  return (
    <div
      id={paletteRowId(index)}
      role="option"
      aria-selected={active}
      aria-disabled={unavailable || undefined}
      title={item.disabledReason}
      onMouseMove={() => {
        if (!unavailable && !active) onHover(index);
      }}
      // Keeps focus in the input, so typing goes on after a click.
      onMouseDown={(event) => event.preventDefault()}
      onClick={() => onRun(row)}
      className={cx(
        'relative mx-1.5 flex h-8 cursor-default items-center gap-2.5 rounded-md px-2.5 text-base',
        unavailable ? 'opacity-45' : 'text-fg',
      )}
    >
      {active && (
        <motion.span
          layoutId="palette-active-row"
          transition={layoutTransition(reduced)}
          aria-hidden
          className="absolute inset-0 rounded-md bg-accent-nav"
        />
      )}
      <Icon aria-hidden className="relative size-4 shrink-0 text-fg-3" />
      <span className="relative flex min-w-0 flex-1 items-baseline gap-2">
        <span className={cx('truncate', active && 'text-fg-strong')}>
          <MarkedTitle title={item.title} positions={row.positions} />
        </span>
        {item.subtitle && <span className="truncate text-sm text-fg-muted">{item.subtitle}</span>}
      </span>
      {unavailable ? (
        <span className="relative text-xs text-fg-muted">unavailable</span>
      ) : (
        item.shortcut && (
          <KbdGroup
            size="sm"
            className="relative"
            keys={formatShortcut(item.shortcut).split(' ')}
          />
        )
      )}
    </div>
  );
}

export interface PaletteListProps {
  sections: readonly PaletteSection[];
  active: number;
  /** The view title, else "Results". */
  label: string;
  onHover: (index: number) => void;
  onRun: (row: PaletteRow) => void;
  /** Shown under the sections, such as the note that live results failed. */
  footer?: ReactNode;
  /** Shown instead of rows when there are none. */
  placeholder?: ReactNode;
}

/** The sections of rows; the input owns focus and names the active row. */
export function PaletteList({
  sections,
  active,
  label,
  onHover,
  onRun,
  footer,
  placeholder,
}: PaletteListProps) {
  const listRef = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (active < 0) return;
    const row = listRef.current?.querySelector(`#${paletteRowId(active)}`);
    row?.scrollIntoView?.({ block: 'nearest' });
  }, [active]);

  // Rows are numbered across sections: each section starts where the previous one ended.
  const starts = sections.map((_, i) =>
    sections.slice(0, i).reduce((sum, section) => sum + section.rows.length, 0),
  );
  const total = sections.reduce((sum, section) => sum + section.rows.length, 0);
  return (
    <div
      ref={listRef}
      id={PALETTE_LIST_ID}
      role="listbox"
      aria-label={label}
      className="max-h-[380px] overflow-y-auto py-1.5"
    >
      {sections.map((section, sectionIndex) => {
        const first = starts[sectionIndex] ?? 0;
        const headingId = `palette-section-${first}`;
        return (
          <div key={`${section.title}-${first}`} role="group" aria-labelledby={headingId}>
            <div
              id={headingId}
              role="presentation"
              className="px-4 pt-2 pb-1 text-2xs font-medium tracking-wide text-fg-section uppercase"
            >
              {section.title}
            </div>
            {section.rows.map((row, offset) => (
              <Row
                key={row.item.id}
                row={row}
                index={first + offset}
                active={first + offset === active}
                onHover={onHover}
                onRun={onRun}
              />
            ))}
          </div>
        );
      })}
      {total === 0 && placeholder}
      {footer}
    </div>
  );
}
