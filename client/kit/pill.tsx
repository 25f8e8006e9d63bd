import type { ComponentProps, ReactNode } from 'react';
import type { Tone } from '../core/vocabulary';
import { cx } from './class-names';
import { StatusDot } from './status-dot';
import { toneClass, type ToneVariant } from './tone-styles';

const sizes = {
  xs: 'h-[18px] gap-1 px-1.5 text-2xs',
  sm: 'h-[22px] gap-1.5 px-2 text-xs',
  md: 'h-[26px] gap-1.5 px-2.5 text-sm',
};

export interface PillProps extends ComponentProps<'span'> {
  tone?: Tone;
  variant?: ToneVariant;
  size?: keyof typeof sizes;
  /** A status dot of the same tone before the text. */
  dot?: boolean;
  /** The dot pulses, for work in progress. */
  pulse?: boolean;
  icon?: ReactNode;
}

export function Pill({
  tone = 'neutral',
  variant = 'subtle',
  size = 'sm',
  dot = false,
  pulse = false,
  icon,
  className,
  children,
  ...props
}: PillProps) {
  return (
    <span
      className={cx(
        'inline-flex shrink-0 items-center rounded-full font-medium whitespace-nowrap [&_svg]:size-3',
        sizes[size],
        toneClass(tone, variant),
        className,
      )}
      {...props}
    >
      {dot && (
        <StatusDot
          tone={tone}
          size="xs"
          pulse={pulse}
          // On a solid pill a dot of the tone's colour would vanish into the background.
          className={variant === 'solid' ? 'text-current!' : undefined}
        />
      )}
      {icon}
      {children}
    </span>
  );
}
