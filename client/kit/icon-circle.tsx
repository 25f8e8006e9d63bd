import type { ComponentProps, ReactNode } from 'react';
import type { Tone } from '../core/vocabulary';
import { cx } from './class-names';
import { iconCircleClass } from './tone-styles';

const sizes = {
  sm: 'size-5 [&_svg]:size-3',
  md: 'size-6 [&_svg]:size-3.5',
  lg: 'size-8 [&_svg]:size-4',
};

export interface IconCircleProps extends Omit<ComponentProps<'span'>, 'children'> {
  icon: ReactNode;
  tone?: Tone;
  size?: keyof typeof sizes;
}

/** An icon on a round backdrop in the subtle colours of its tone, as beside notifications. */
export function IconCircle({
  icon,
  tone = 'neutral',
  size = 'md',
  className,
  ...props
}: IconCircleProps) {
  return (
    <span
      aria-hidden
      className={cx(
        'inline-flex shrink-0 items-center justify-center rounded-full',
        iconCircleClass(tone),
        sizes[size],
        className,
      )}
      {...props}
    >
      {icon}
    </span>
  );
}
