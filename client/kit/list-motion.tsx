import { motion, useAnimate, type HTMLMotionProps } from 'motion/react';
import { useEffect, useRef, type ComponentProps, type ReactNode } from 'react';
import { usePrefersReducedMotion } from '../core/hooks';
import { EASE_STANDARD, listItemPreset, MOTION_DURATION } from '../core/motion';
import { cx } from './class-names';
import { mergeRefs } from './merge-refs';

/** How long the accent wash over a new item takes to fade, in seconds. */
const HIGHLIGHT_WASH_S = 1;

type MotionDivProps = Omit<HTMLMotionProps<'div'>, 'initial' | 'animate' | 'transition'>;

export interface StaggeredItemProps extends MotionDivProps {
  /** The item's place in its list. */
  index: number;
}

/** A list item that fades in 4 px upwards, a little after the one before it. */
export function StaggeredItem({ index, ...props }: StaggeredItemProps) {
  const reduced = usePrefersReducedMotion();
  const preset = listItemPreset(index, reduced);
  return (
    <motion.div initial={reduced ? false : preset.initial} animate={preset.animate} {...props} />
  );
}

export interface NewItemHighlightProps extends Omit<MotionDivProps, 'children'> {
  /** Whether the item just arrived; an item already on screen stays still. */
  active?: boolean;
  children?: ReactNode;
}

/** A newly arrived item: it slides in from above under an accent wash that fades away. */
export function NewItemHighlight({
  active = true,
  className,
  children,
  ...props
}: NewItemHighlightProps) {
  const reduced = usePrefersReducedMotion();
  const animated = active && !reduced;
  return (
    <motion.div
      initial={animated ? { opacity: 0, y: -6 } : false}
      animate={{ opacity: 1, y: 0 }}
      transition={{ duration: MOTION_DURATION.fast, ease: EASE_STANDARD }}
      className={cx('relative', className)}
      {...props}
    >
      {children}
      {animated && (
        <motion.span
          aria-hidden
          className="pointer-events-none absolute inset-0 bg-accent-subtle"
          initial={{ opacity: 1 }}
          animate={{ opacity: 0 }}
          transition={{ duration: HIGHLIGHT_WASH_S, ease: 'linear' }}
        />
      )}
    </motion.div>
  );
}

export interface BumpProps extends Omit<ComponentProps<'span'>, 'children'> {
  /** The number shown; it bumps each time it rises. */
  value: number;
  /** What to show for the value, such as a formatted count. */
  children?: ReactNode;
}

/** A number that swells briefly when it rises, so that the change is noticed. */
export function Bump({ value, ref, className, children, ...props }: BumpProps) {
  const reduced = usePrefersReducedMotion();
  const [scope, animate] = useAnimate<HTMLSpanElement>();
  const previous = useRef(value);

  useEffect(() => {
    const rose = value > previous.current;
    previous.current = value;
    if (!rose || reduced || !scope.current) return;
    const bump = animate(
      scope.current,
      { scale: [1, 1.22, 1] },
      { duration: MOTION_DURATION.slow, times: [0, 0.45, 1], ease: 'easeOut' },
    );
    return () => bump.stop();
  }, [value, reduced, animate, scope]);

  return (
    <span
      ref={mergeRefs(scope, ref)}
      className={cx('inline-block tabular-nums', className)}
      {...props}
    >
      {children ?? value}
    </span>
  );
}
