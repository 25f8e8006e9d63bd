import type { ComponentProps, ReactNode } from 'react';
import { ApiError } from '../core/api';
import { cx } from './class-names';
import { InlineAlert } from './inline-alert';

const FALLBACK_MESSAGE = 'Something went wrong.';

/** The message of a failure: an error's own, or the `message` member of a plain value. */
export function sectionErrorMessage(error: unknown): string {
  if (error instanceof Error) return error.message || FALLBACK_MESSAGE;
  if (typeof error === 'object' && error !== null && 'message' in error) {
    return String(error.message);
  }
  return FALLBACK_MESSAGE;
}

/** The small line under the message: the API code and request id, or a git failure's code. */
export function sectionErrorDetail(error: unknown): string | null {
  if (error instanceof ApiError) {
    return error.requestId ? `${error.code} · request ${error.requestId}` : error.code;
  }
  if (typeof error === 'object' && error !== null && 'code' in error) {
    const code = error.code;
    if (typeof code === 'string' || typeof code === 'number') return String(code);
  }
  return null;
}

export interface SectionErrorProps extends Omit<ComponentProps<'div'>, 'title'> {
  title?: ReactNode;
  error: unknown;
  onRetry?: () => void;
  /** Tighter padding, for dialogs and narrow columns. */
  compact?: boolean;
}

/** A failed section of a screen, in place of its content, with the failure and a retry. */
export function SectionError({
  title = 'Could not load this section',
  error,
  compact = false,
  className,
  ...props
}: SectionErrorProps) {
  return (
    <InlineAlert
      title={title}
      message={sectionErrorMessage(error)}
      detail={sectionErrorDetail(error)}
      className={cx(compact ? 'py-2' : 'px-4 py-3.5', className)}
      {...props}
    />
  );
}
