import { RotateCw, TriangleAlert } from 'lucide-react';
import type { ComponentProps, ReactNode } from 'react';
import { ApiError } from '../core/api';
import { errorMessage } from '../core/hooks';
import { Button } from './button';
import { cx } from './class-names';
import { EmptyState } from './empty-state';
import { InlineAlert } from './inline-alert';

/** Code, "HTTP {status}" and request id of an API failure, for reports; empty for other errors. */
export function errorDetail(error: unknown): string {
  if (!(error instanceof ApiError)) return '';
  return [error.code, error.status > 0 ? `HTTP ${error.status}` : '', error.requestId]
    .filter((part) => part !== '')
    .join(' · ');
}

export interface ErrorStateProps extends Omit<ComponentProps<'div'>, 'title'> {
  title?: ReactNode;
  error?: unknown;
  /** Replaces the error's own message. */
  description?: ReactNode;
  onRetry?: () => void;
  retryLabel?: string;
  /** A one-row form for small spaces. */
  compact?: boolean;
}

/** A failure shown in place of the content that did not load. */
export function ErrorState({
  title = 'This did not load',
  error,
  description,
  onRetry,
  retryLabel = 'Retry',
  compact = false,
  className,
  ...props
}: ErrorStateProps) {
  const message = description ?? errorMessage(error);
  const detail = errorDetail(error);

  if (compact) {
    return (
      <InlineAlert
        title={title}
        message={message}
        detail={detail}
        onRetry={onRetry}
        retryLabel={retryLabel}
        className={cx('py-2', className)}
        {...props}
      />
    );
  }

  return (
    <EmptyState
      role="alert"
      icon={<TriangleAlert />}
      iconClassName="bg-danger-subtle text-danger"
      title={title}
      description={
        <>
          <p>{message}</p>
          {detail && <p className="mt-1 font-mono text-xs text-fg-muted">{detail}</p>}
        </>
      }
      action={
        onRetry && (
          <Button onClick={onRetry} leftIcon={<RotateCw className="size-3.5" />}>
            {retryLabel}
          </Button>
        )
      }
      className={className}
      {...props}
    />
  );
}
