import { RotateCw, TriangleAlert } from 'lucide-react';
import type { ComponentProps, ReactNode } from 'react';
import { Button } from './button';
import { cx } from './class-names';

export interface InlineAlertProps extends Omit<ComponentProps<'div'>, 'title'> {
  title: ReactNode;
  message: ReactNode;
  /** A small monospace line for reports (codes, request ids); nothing when absent. */
  detail?: ReactNode;
  onRetry?: () => void;
  retryLabel?: string;
  /** The retry is under way. */
  retrying?: boolean;
}

/**
 * The row every inline failure is drawn with: warning glyph, title, message, detail and Retry.
 * The error panels of the screens differ only in how they word the message and detail.
 */
export function InlineAlert({
  title,
  message,
  detail,
  onRetry,
  retryLabel = 'Retry',
  retrying = false,
  className,
  ...props
}: InlineAlertProps) {
  return (
    <div
      role="alert"
      className={cx(
        'flex items-start gap-2.5 rounded-md border border-danger/30 bg-danger-subtle px-3 py-2.5',
        className,
      )}
      {...props}
    >
      <TriangleAlert aria-hidden className="mt-0.5 size-4 shrink-0 text-danger" />
      <div className="flex min-w-0 flex-1 flex-col gap-0.5">
        <p className="text-base font-medium text-fg-strong">{title}</p>
        <p className="text-sm break-words text-fg-2">{message}</p>
        {detail ? <p className="font-mono text-xs break-all text-fg-muted">{detail}</p> : null}
      </div>
      {onRetry && (
        <Button
          size="sm"
          onClick={onRetry}
          loading={retrying}
          leftIcon={<RotateCw className="size-3" />}
        >
          {retryLabel}
        </Button>
      )}
    </div>
  );
}
