import type { ComponentProps } from 'react';
import { cx } from './class-names';

export interface LabelProps extends ComponentProps<'label'> {
  /** Marks the field as required with a danger asterisk after the text. */
  required?: boolean;
}

export function Label({ required = false, className, children, ...props }: LabelProps) {
  return (
    <label className={cx('text-sm font-medium text-fg-2', className)} {...props}>
      {children}
      {required && (
        <span aria-hidden className="ml-0.5 text-danger">
          *
        </span>
      )}
    </label>
  );
}
