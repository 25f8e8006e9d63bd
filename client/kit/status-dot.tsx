import type { ComponentProps } from 'react';
import type { Tone } from '../core/vocabulary';
import { cx } from './class-names';
import { toneTextClass } from './tone-styles';

const sizes = { xs: 'size-1.5', sm: 'size-2', md: 'size-2.5', lg: 'size-3' };

export interface StatusDotProps extends Omit<ComponentProps<'span'>, 'children'> {
  tone?: Tone;
  size?: keyof typeof sizes;
  hollow?: boolean;
  pulse?: boolean;
  /** With a label the dot is an image with that name; without one it is decoration. */
  label?: string;
}

export function StatusDot({
  tone = 'neutral',
  size = 'sm',
  hollow = false,
  pulse = false,
  label,
  className,
  ...props
}: StatusDotProps) {
  return (
    <span
      role={label ? 'img' : undefined}
      aria-label={label || undefined}
      aria-hidden={label ? undefined : true}
      className={cx(
        'inline-block shrink-0 rounded-full',
        sizes[size],
        toneTextClass(tone),
        hollow ? 'border-[1.5px] border-current' : 'bg-current',
        // The pulse is a ring of the dot's own colour, which a hollow dot does not have.
        pulse && !hollow && 'animate-pulse-dot',
        className,
      )}
      {...props}
    />
  );
}
