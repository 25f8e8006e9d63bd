import type { ComponentProps, ReactNode } from 'react';
import { cx } from './class-names';

const sizes = {
  sm: 'h-7 text-sm',
  md: 'h-8 text-base',
  lg: 'h-9 text-md',
};

/** The box shared by text fields: border, background and the focus and invalid rings. */
export const fieldBox =
  'rounded-md border border-line bg-input text-fg transition-colors duration-(--duration-instant) ' +
  'hover:border-line-strong focus-within:border-accent focus-within:ring-2 focus-within:ring-accent/25 ' +
  'has-[[aria-invalid=true]]:border-danger has-[[aria-invalid=true]]:ring-2 has-[[aria-invalid=true]]:ring-danger/25 ' +
  'has-[:disabled]:opacity-50';

export interface InputProps extends Omit<ComponentProps<'input'>, 'size'> {
  size?: keyof typeof sizes;
  invalid?: boolean;
  leftIcon?: ReactNode;
  /** Content at the right end inside the box, such as a button or a hint. */
  rightSlot?: ReactNode;
}

/**
 * A one-line text field. The class name styles the visible box; the other attributes and the
 * ref go to the input element itself.
 */
export function Input({
  size = 'md',
  invalid = false,
  leftIcon,
  rightSlot,
  className,
  ...props
}: InputProps) {
  return (
    <div className={cx('flex items-center gap-2 px-2.5', fieldBox, sizes[size], className)}>
      {leftIcon && (
        <span aria-hidden className="flex shrink-0 text-fg-muted [&_svg]:size-3.5">
          {leftIcon}
        </span>
      )}
      <input
        aria-invalid={invalid || undefined}
        className="h-full min-w-0 flex-1 bg-transparent outline-none placeholder:text-fg-muted disabled:cursor-not-allowed"
        {...props}
      />
      {rightSlot && <span className="flex shrink-0 items-center gap-1">{rightSlot}</span>}
    </div>
  );
}
