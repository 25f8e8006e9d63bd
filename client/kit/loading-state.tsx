import type { ComponentProps } from 'react';
import { cx } from './class-names';
import { Skeleton } from './skeleton';

export type LoadingVariant = 'rows' | 'list' | 'cards' | 'detail' | 'text';

export interface LoadingStateProps extends Omit<ComponentProps<'div'>, 'children'> {
  variant?: LoadingVariant;
  /** Rows, cards, label–value pairs or lines, by variant. */
  count?: number;
  /** Height of one row of the rows variant, in pixels. */
  rowHeight?: number;
  /** What assistive technology hears. */
  label?: string;
}

// Varying widths make the placeholder read as content rather than as a pattern.
export const rowLineWidth = (index: number) => 38 + ((index * 13) % 34);
export const listLineWidth = (index: number) => 44 + ((index * 17) % 30);

function indexes(count: number): number[] {
  return Array.from({ length: Math.max(0, Math.floor(count)) }, (_, index) => index);
}

function Placeholder({
  variant,
  count,
  rowHeight,
}: Required<Pick<LoadingStateProps, 'variant' | 'count' | 'rowHeight'>>) {
  switch (variant) {
    case 'rows':
      return indexes(count).map((index) => (
        <div
          key={index}
          style={{ height: rowHeight }}
          className="flex items-center gap-3 border-b border-line-subtle px-3 last:border-b-0"
        >
          <Skeleton shape="block" className="size-4! rounded-sm!" />
          <Skeleton style={{ width: `${rowLineWidth(index)}%` }} />
          <Skeleton className="ml-auto w-16!" />
        </div>
      ));
    case 'list':
      return indexes(count).map((index) => (
        <div key={index} className="flex items-center gap-3 px-3 py-2">
          <Skeleton shape="circle" className="size-6" />
          <div className="flex flex-1 flex-col gap-1.5">
            <Skeleton style={{ width: `${listLineWidth(index)}%` }} />
            <Skeleton className="w-1/3!" />
          </div>
        </div>
      ));
    case 'cards':
      return (
        <div className="grid grid-cols-1 gap-4 lg:grid-cols-2 2xl:grid-cols-3">
          {indexes(count).map((index) => (
            <div
              key={index}
              className="flex flex-col gap-2.5 rounded-panel border border-line bg-surface p-3.5"
            >
              <Skeleton className="w-1/2!" />
              <Skeleton />
              <Skeleton className="w-3/4!" />
              <div className="flex gap-2 pt-1">
                <Skeleton shape="chip" />
                <Skeleton shape="chip" />
              </div>
            </div>
          ))}
        </div>
      );
    case 'detail':
      return (
        <div className="flex flex-col gap-3">
          <Skeleton className="h-5! w-2/5!" />
          <Skeleton className="w-3/5!" />
          <div className="mt-2 grid grid-cols-2 gap-x-6 gap-y-3">
            {indexes(count).map((index) => (
              <div key={index} className="flex flex-col gap-1.5">
                <Skeleton className="w-1/4!" />
                <Skeleton className="w-2/3!" />
              </div>
            ))}
          </div>
        </div>
      );
    case 'text':
      return (
        <div className="flex flex-col gap-2">
          {indexes(count).map((index) => (
            <Skeleton key={index} className={index === count - 1 ? 'w-[62%]!' : undefined} />
          ))}
        </div>
      );
  }
}

/** A placeholder shaped like the content on its first load, announced politely as busy. */
export function LoadingState({
  variant = 'rows',
  count = 6,
  rowHeight = 32,
  label = 'Loading',
  className,
  ...props
}: LoadingStateProps) {
  return (
    <div
      role="status"
      aria-live="polite"
      aria-busy="true"
      className={cx(variant !== 'rows' && variant !== 'list' && 'p-3.5', className)}
      {...props}
    >
      <span className="sr-only">{label}</span>
      <Placeholder variant={variant} count={count} rowHeight={rowHeight} />
    </div>
  );
}
