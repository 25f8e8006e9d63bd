import type { ComponentProps, ReactNode } from 'react';
import { cx, focusRing } from './class-names';
import { Spinner } from './spinner';

export type ButtonVariant = 'primary' | 'secondary' | 'ghost' | 'danger' | 'subtle' | 'link';
export type ButtonSize = 'sm' | 'md' | 'icon';

export const buttonVariants: Record<ButtonVariant, string> = {
  primary: 'bg-accent-solid text-white hover:bg-accent-solid-hover active:bg-accent-solid-press',
  secondary:
    'border border-line bg-transparent text-fg hover:bg-surface-2 hover:border-line-strong',
  ghost: 'bg-transparent text-fg-2 hover:bg-surface-2 hover:text-fg',
  danger: 'bg-danger text-on-danger hover:bg-danger/90 active:bg-danger/80',
  subtle: 'bg-accent-subtle text-accent-text hover:bg-accent/20',
  link: 'h-auto! px-0! text-accent-text underline-offset-2 hover:underline',
};

const sizes: Record<ButtonSize, string> = {
  sm: 'h-7 gap-1.5 px-2.5 text-sm',
  md: 'h-8 gap-2 px-3 text-base',
  icon: 'size-8 justify-center',
};

export interface ButtonLook {
  variant?: ButtonVariant;
  size?: ButtonSize;
  /** Full width of its container. */
  block?: boolean;
}

/** The classes of a button, shared by links that look like one. */
export function buttonClass({ variant = 'secondary', size = 'md', block = false }: ButtonLook) {
  return cx(
    'inline-flex shrink-0 items-center justify-center rounded-md font-medium whitespace-nowrap',
    'transition-colors duration-(--duration-instant) select-none [&_svg]:shrink-0',
    focusRing,
    sizes[size],
    buttonVariants[variant],
    block && 'w-full',
  );
}

export interface ButtonProps extends ComponentProps<'button'>, ButtonLook {
  /** Busy: disabled, with a spinner in place of the left icon and no right icon. */
  loading?: boolean;
  leftIcon?: ReactNode;
  rightIcon?: ReactNode;
}

export function Button({
  variant = 'secondary',
  size = 'md',
  block = false,
  loading = false,
  leftIcon,
  rightIcon,
  type = 'button',
  disabled,
  className,
  children,
  ...props
}: ButtonProps) {
  return (
    <button
      type={type}
      disabled={disabled || loading}
      aria-busy={loading || undefined}
      className={cx(
        buttonClass({ variant, size, block }),
        'disabled:pointer-events-none disabled:opacity-50',
        className,
      )}
      {...props}
    >
      {loading ? <Spinner size={size === 'sm' ? 'sm' : 'md'} label={null} /> : leftIcon}
      {children}
      {!loading && rightIcon}
    </button>
  );
}
