import type { ComponentProps } from 'react';
import { cx } from './class-names';
import { fieldBox } from './input';

export interface TextareaProps extends ComponentProps<'textarea'> {
  invalid?: boolean;
}

export function Textarea({ invalid = false, rows = 4, className, ...props }: TextareaProps) {
  return (
    <textarea
      rows={rows}
      aria-invalid={invalid || undefined}
      className={cx(
        'block w-full resize-y px-2.5 py-1.5 text-base outline-none placeholder:text-fg-muted',
        'aria-[invalid=true]:border-danger aria-[invalid=true]:ring-2 aria-[invalid=true]:ring-danger/25',
        'disabled:cursor-not-allowed disabled:opacity-50',
        fieldBox,
        className,
      )}
      {...props}
    />
  );
}
