import type { ComponentProps, ReactNode } from 'react';
import { cx, focusRing } from './class-names';
import { Spinner } from './spinner';

const variants = {
  ghost: 'bg-transparent text-fg-3 hover:bg-surface-2 hover:text-fg',
  secondary: 'border border-line bg-transparent text-fg-2 hover:bg-surface-2 hover:text-fg',
  subtle: 'bg-accent-subtle text-accent-text hover:bg-accent/20',
  primary: 'bg-accent-solid text-white hover:bg-accent-solid-hover',
  // A destructive action looks quiet until the pointer is on it.
  danger: 'bg-transparent text-fg-3 hover:bg-danger-subtle hover:text-danger',
};

const sizes = {
  xs: 'size-5 [&_svg]:size-3',
  sm: 'size-6 [&_svg]:size-3.5',
  md: 'size-8 [&_svg]:size-4',
  lg: 'size-9 [&_svg]:size-[18px]',
};

export type IconButtonVariant = keyof typeof variants;
export type IconButtonSize = keyof typeof sizes;

export interface IconButtonProps extends Omit<ComponentProps<'button'>, 'children'> {
  /** The accessible name and the hover title. */
  label: string;
  icon: ReactNode;
  variant?: IconButtonVariant;
  size?: IconButtonSize;
  /** Fully round instead of rounded corners. */
  rounded?: boolean;
  loading?: boolean;
}

export function IconButton({
  label,
  icon,
  variant = 'ghost',
  size = 'md',
  rounded = false,
  loading = false,
  type = 'button',
  disabled,
  className,
  ...props
}: IconButtonProps) {
  return (
    <button
      type={type}
      aria-label={label}
      title={label}
      disabled={disabled || loading}
      aria-busy={loading || undefined}
      className={cx(
        'inline-flex shrink-0 items-center justify-center transition-colors duration-(--duration-instant)',
        'disabled:pointer-events-none disabled:opacity-50',
        rounded ? 'rounded-full' : 'rounded-md',
        focusRing,
        sizes[size],
        variants[variant],
        className,
      )}
      {...props}
    >
      {loading ? <Spinner size={size === 'xs' ? 'xs' : 'sm'} label={null} /> : icon}
    </button>
  );
}
