import { useVirtualizer } from '@tanstack/react-virtual';
import {
  useEffect,
  useEffectEvent,
  useImperativeHandle,
  useLayoutEffect,
  useRef,
  useState,
  type AriaRole,
  type ComponentProps,
  type FocusEvent,
  type Key,
  type KeyboardEvent,
  type ReactNode,
  type Ref,
} from 'react';
import { cx } from './class-names';

/** The row a key moves the current row to, or null for a key the list leaves alone. */
export function nextRowIndex(key: string, current: number, count: number, page: number) {
  const last = count - 1;
  switch (key) {
    case 'ArrowDown':
      return Math.min(current + 1, last);
    case 'ArrowUp':
      return Math.max(current - 1, 0);
    case 'PageDown':
      return Math.min(current + page, last);
    case 'PageUp':
      return Math.max(current - page, 0);
    case 'Home':
      return 0;
    case 'End':
      return last;
    default:
      return null;
  }
}

const CONTROLS = 'a[href], button, input, select, textarea, [contenteditable="true"], [tabindex]';

/** The controls inside a row, in the order they appear. */
function rowControls(row: HTMLElement) {
  return [...row.querySelectorAll<HTMLElement>(CONTROLS)].filter(
    (control) => !control.matches(':disabled') && !control.hidden,
  );
}

function removeRowControlsFromTabOrder(list: HTMLElement) {
  for (const row of list.querySelectorAll<HTMLElement>(':scope > div > [data-index]')) {
    for (const control of row.querySelectorAll<HTMLElement>(CONTROLS)) {
      // Only the attribute changes, which the observer does not watch, so this cannot loop.
      if (control.tabIndex !== -1) control.tabIndex = -1;
    }
  }
}

function isEditable(element: HTMLElement) {
  return (
    element.isContentEditable ||
    element.matches(
      'select, textarea, input:not([type="checkbox"], [type="button"], [type="submit"], [type="reset"])',
    )
  );
}

/** What the owner of a virtual list may do with it. */
export interface VirtualListHandle {
  readonly scrollElement: HTMLDivElement | null;
  scrollToIndex(index: number, align?: 'start' | 'center' | 'end' | 'auto'): void;
}

export interface VirtualListProps<T> extends Omit<
  ComponentProps<'div'>,
  'children' | 'ref' | 'role'
> {
  items: readonly T[];
  /** Height of a row in pixels, or of the row at an index. */
  estimateSize: number | ((index: number) => number);
  renderItem: (item: T, index: number) => ReactNode;
  getItemKey?: (item: T, index: number) => Key;
  /** Rows rendered beyond each end of the view. */
  overscan?: number;
  /** Measures rows after rendering instead of trusting the estimate. */
  measure?: boolean;
  /** Shown instead of the rows when there are none. */
  empty?: ReactNode;
  /** Room after the last row, in pixels. */
  paddingEnd?: number;
  /** The accessible name of the list. */
  label?: string;
  role?: AriaRole;
  /** A row to bring into view; negative for none. */
  scrollToIndex?: number;
  /** Told the last rendered row's index (overscan included) whenever it or the count changes. */
  onRenderedEnd?: (lastIndex: number, count: number) => void;
  ref?: Ref<VirtualListHandle>;
}

/** A scrolling list that renders only the rows in view, for lists of any length. */
export function VirtualList<T>({
  items,
  estimateSize,
  renderItem,
  getItemKey,
  overscan = 8,
  measure = false,
  empty,
  paddingEnd = 0,
  label,
  role = 'list',
  scrollToIndex = -1,
  onRenderedEnd,
  ref,
  className,
  ...props
}: VirtualListProps<T>) {
  const scrollElement = useRef<HTMLDivElement>(null);
  // The virtualiser hands out new functions each render; the library is built for that.
  // eslint-disable-next-line react-hooks/incompatible-library
  const virtualizer = useVirtualizer({
    count: items.length,
    getScrollElement: () => scrollElement.current,
    estimateSize: typeof estimateSize === 'number' ? () => estimateSize : estimateSize,
    getItemKey: getItemKey ? (index) => getItemKey(items[index] as T, index) : (index) => index,
    overscan,
    paddingEnd,
  });

  useImperativeHandle(
    ref,
    () => ({
      get scrollElement() {
        return scrollElement.current;
      },
      scrollToIndex: (index, align = 'auto') => {
        if (index >= 0 && index < items.length) virtualizer.scrollToIndex(index, { align });
      },
    }),
    [virtualizer, items.length],
  );

  useEffect(() => {
    if (scrollToIndex >= 0 && scrollToIndex < items.length) {
      virtualizer.scrollToIndex(scrollToIndex, { align: 'auto' });
    }
  }, [virtualizer, scrollToIndex, items.length]);

  const rows = virtualizer.getVirtualItems();
  const lastRendered = rows[rows.length - 1]?.index ?? -1;
  const reportEnd = useEffectEvent((last: number, count: number) => onRenderedEnd?.(last, count));
  useEffect(() => {
    if (lastRendered >= 0) reportEnd(lastRendered, items.length);
  }, [lastRendered, items.length]);

  const rowRole = role === 'list' ? 'listitem' : undefined;

  // A list is one stop in the tab order, its current row, so that Tab passes it in one press and
  // the keyboard still reaches rows that are not rendered yet: arrows, Page keys, Home and End move
  // the current row and bring it into view, Left and Right walk the controls inside it and Enter
  // follows its primary control.
  const [currentRow, setCurrentRow] = useState(0);
  const current = Math.min(currentRow, items.length - 1);
  const focusPending = useRef(false);
  useEffect(() => {
    if (!focusPending.current) return;
    const row = scrollElement.current?.querySelector<HTMLElement>(`[data-index="${current}"]`);
    if (row) {
      focusPending.current = false;
      row.focus();
    }
  });
  // Rows are rendered by the owner, so their controls leave the tab order here, after every render
  // of the list and whenever a row changes what it renders on its own.
  const roving = rowRole !== undefined;
  useLayoutEffect(() => {
    if (roving && scrollElement.current) removeRowControlsFromTabOrder(scrollElement.current);
  });
  useEffect(() => {
    const element = scrollElement.current;
    if (!roving || !element) return;
    const observer = new MutationObserver(() => removeRowControlsFromTabOrder(element));
    observer.observe(element, { childList: true, subtree: true });
    return () => observer.disconnect();
  }, [roving]);

  const onRowKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    const row = event.currentTarget;
    const target = event.target as HTMLElement;
    // Keys typed in a field, handled by a control, or coming from a pop-over a row opened stay there.
    if (event.defaultPrevented || !row.contains(target) || isEditable(target)) return;
    const controls = rowControls(row);
    const at = controls.indexOf(target);
    if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
      const next = event.key === 'ArrowRight' ? controls[at + 1] : at > 0 ? controls[at - 1] : row;
      event.preventDefault();
      next?.focus();
      return;
    }
    if (event.key === 'Enter' && target === row) {
      event.preventDefault();
      (controls.find((control) => control.matches('a[href]')) ?? controls[0])?.click();
      return;
    }
    const rowHeight = typeof estimateSize === 'number' ? estimateSize : estimateSize(current);
    const page = Math.max(1, Math.floor((scrollElement.current?.clientHeight ?? 0) / rowHeight));
    const next = nextRowIndex(event.key, current, items.length, page);
    if (next === null) return;
    event.preventDefault();
    if (next === current) {
      row.focus();
      return;
    }
    focusPending.current = true;
    setCurrentRow(next);
    virtualizer.scrollToIndex(next, { align: 'auto' });
  };
  const currentRowProps = (index: number) => ({
    tabIndex: index === current ? 0 : -1,
    'aria-posinset': index + 1,
    'aria-setsize': items.length,
    onKeyDown: onRowKeyDown,
    onFocus: (event: FocusEvent<HTMLDivElement>) => {
      if (event.currentTarget.contains(event.target)) setCurrentRow(index);
    },
  });

  return (
    <div ref={scrollElement} className={cx('relative overflow-auto', className)} {...props}>
      {items.length === 0 && empty !== undefined ? (
        empty
      ) : (
        <div
          role={role}
          aria-label={label}
          className="relative w-full"
          style={{ height: virtualizer.getTotalSize() }}
        >
          {rows.map((row) => (
            <div
              key={row.key}
              role={rowRole}
              data-index={row.index}
              ref={measure ? virtualizer.measureElement : undefined}
              {...(rowRole && currentRowProps(row.index))}
              className={cx(
                'absolute top-0 left-0 w-full',
                rowRole &&
                  'outline-none focus-visible:ring-2 focus-visible:ring-accent focus-visible:ring-inset',
              )}
              style={{
                transform: `translateY(${row.start}px)`,
                height: measure ? undefined : row.size,
              }}
            >
              {renderItem(items[row.index] as T, row.index)}
            </div>
          ))}
        </div>
      )}
    </div>
  );
}
