import { useVirtualizer } from '@tanstack/react-virtual';
import {
  useEffect,
  useEffectEvent,
  useImperativeHandle,
  useRef,
  type AriaRole,
  type ComponentProps,
  type Key,
  type ReactNode,
  type Ref,
} from 'react';
import { cx } from './class-names';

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
              className="absolute top-0 left-0 w-full"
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
