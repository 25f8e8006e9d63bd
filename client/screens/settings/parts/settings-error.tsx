import { RotateCw, TriangleAlert } from 'lucide-react';
import { ApiError } from '../../../core/api';
import { errorMessage } from '../../../core/hooks';
import { Button } from '../../../shell/components';

export interface SettingsErrorProps {
  title?: string;
  error: unknown;
  /** Shown when the error carries no message of its own. */
  fallback?: string;
  onRetry?: () => void;
  retrying?: boolean;
}

/** A failed load or save inside a card, with what the server said and a way to try again. */
export function SettingsError({
  title = 'Could not load this section',
  error,
  fallback,
  onRetry,
  retrying = false,
}: SettingsErrorProps) {
  const requestId = error instanceof ApiError ? error.requestId : '';
  return (
    <div
      role="alert"
      className="flex items-start gap-2.5 rounded-md border border-danger/30 bg-danger-subtle px-3 py-2.5"
    >
      <TriangleAlert aria-hidden className="mt-0.5 size-3.5 shrink-0 text-danger" />
      <div className="min-w-0 flex-1">
        <p className="text-base font-medium text-fg">{title}</p>
        <p className="text-sm text-fg-2">{errorMessage(error, fallback)}</p>
        {requestId && (
          <p className="text-xs text-fg-muted">
            request <span className="font-mono">{requestId}</span>
          </p>
        )}
      </div>
      {onRetry && (
        <Button
          size="sm"
          onClick={onRetry}
          loading={retrying}
          leftIcon={<RotateCw className="size-3" />}
        >
          Retry
        </Button>
      )}
    </div>
  );
}
