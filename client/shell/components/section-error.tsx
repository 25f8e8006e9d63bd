import { RotateCw, TriangleAlert } from 'lucide-react';
import type { ComponentProps, ReactNode } from 'react';
import { ApiError } from '../../core/api';
import { Button } from './button';
import { cx } from './class-names';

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
  onRetry,
  compact = false,
  className,
  ...props
}: SectionErrorProps) {
  const detail = sectionErrorDetail(error);
  return (
    <div
      role="alert"
      className={cx(
        'flex items-start gap-3 rounded-panel border border-danger/40 bg-danger-subtle',
        compact ? 'px-3 py-2' : 'px-4 py-3.5',
        className,
      )}
      {...props}
    >
      <TriangleAlert aria-hidden className="mt-0.5 size-4 shrink-0 text-danger" />
      <div className="flex min-w-0 flex-1 flex-col gap-0.5">
        <p className="text-base font-medium text-fg-strong">{title}</p>
        <p className="text-sm break-words text-fg-2">{sectionErrorMessage(error)}</p>
        {detail && <p className="font-mono text-xs break-all text-fg-muted">{detail}</p>}
      </div>
      {onRetry && (
        <Button size="sm" onClick={onRetry} leftIcon={<RotateCw className="size-3" />}>
          Retry
        </Button>
      )}
    </div>
  );
}
