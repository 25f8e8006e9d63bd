import type { ComponentProps, ReactNode } from 'react';
import type { Tone } from '../core/vocabulary';
import { cx } from './class-names';
import { toneClass, type ToneVariant } from './tone-styles';

const sizes = { xs: 'h-4 px-1 text-2xs', sm: 'h-[18px] px-1.5 text-xs' };

export interface BadgeProps extends ComponentProps<'span'> {
  tone?: Tone;
  variant?: ToneVariant;
  size?: keyof typeof sizes;
  /** Fully rounded ends instead of small corners. */
  rounded?: boolean;
  icon?: ReactNode;
}

export function Badge({
  tone = 'neutral',
  variant = 'subtle',
  size = 'sm',
  rounded = false,
  icon,
  className,
  children,
  ...props
}: BadgeProps) {
  return (
    <span
      className={cx(
        'inline-flex shrink-0 items-center gap-1 font-medium whitespace-nowrap tabular-nums [&_svg]:size-3',
        rounded ? 'rounded-full' : 'rounded-sm',
        sizes[size],
        toneClass(tone, variant),
        className,
      )}
      {...props}
    >
      {icon}
      {children}
    </span>
  );
}
