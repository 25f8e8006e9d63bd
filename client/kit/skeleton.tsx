import type { ComponentProps } from 'react';
import { cx } from './class-names';

const shapes = {
  line: 'h-3 w-full rounded-sm',
  block: 'h-16 w-full rounded-md',
  circle: 'aspect-square rounded-full',
  chip: 'h-5 w-16 rounded-full',
};
export type SkeletonShape = keyof typeof shapes;

export interface SkeletonProps extends Omit<ComponentProps<'div'>, 'children'> {
  shape?: SkeletonShape;
  /** The shimmer sweep; off for a still placeholder. */
  animated?: boolean;
}

/** A placeholder in the shape of content that has not loaded yet. */
export function Skeleton({ shape = 'line', animated = true, className, ...props }: SkeletonProps) {
  return (
    <div
      aria-hidden
      className={cx(
        'shrink-0 bg-surface-2',
        // The shimmer keyframes slide a gradient twice the element's width across it.
        animated &&
          'animate-shimmer bg-linear-to-r from-surface-2 via-elevated to-surface-2 bg-[length:200%_100%]',
        shapes[shape],
        className,
      )}
      {...props}
    />
  );
}

export interface SkeletonTextProps extends Omit<ComponentProps<'div'>, 'children'> {
  lines?: number;
  animated?: boolean;
}

/** Lines of placeholder text, the last at two thirds width. */
export function SkeletonText({
  lines = 3,
  animated = true,
  className,
  ...props
}: SkeletonTextProps) {
  return (
    <div aria-hidden className={cx('flex flex-col gap-2', className)} {...props}>
      {Array.from({ length: Math.max(0, lines) }, (_, index) => (
        <Skeleton
          key={index}
          animated={animated}
          className={index === lines - 1 && lines > 1 ? 'w-2/3' : undefined}
        />
      ))}
    </div>
  );
}
