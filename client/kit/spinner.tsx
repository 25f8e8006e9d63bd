import type { ComponentProps } from 'react';
import { cx } from './class-names';

const sizes = { xs: 'size-3', sm: 'size-3.5', md: 'size-4', lg: 'size-5', xl: 'size-8' };
const tones = {
  current: 'text-current',
  accent: 'text-accent',
  muted: 'text-fg-muted',
  success: 'text-success',
  danger: 'text-danger',
};

export interface SpinnerProps extends Omit<ComponentProps<'svg'>, 'children'> {
  size?: keyof typeof sizes;
  tone?: keyof typeof tones;
  /** What assistive technology hears; null makes the spinner decorative. */
  label?: string | null;
}

/** A faint full ring with a quarter arc turning on it. */
export function Spinner({
  size = 'md',
  tone = 'current',
  label = 'Loading',
  className,
  ...props
}: SpinnerProps) {
  const labelled = label !== null && label !== '';
  return (
    <svg
      viewBox="0 0 16 16"
      fill="none"
      role={labelled ? 'status' : undefined}
      aria-label={labelled ? label : undefined}
      aria-hidden={labelled ? undefined : true}
      className={cx('shrink-0 animate-spin', sizes[size], tones[tone], className)}
      {...props}
    >
      <circle cx="8" cy="8" r="6.5" stroke="currentColor" strokeOpacity="0.25" strokeWidth="2" />
      <path
        d="M8 1.5a6.5 6.5 0 0 1 6.5 6.5"
        stroke="currentColor"
        strokeWidth="2"
        strokeLinecap="round"
      />
    </svg>
  );
}
