import { RotateCw, TriangleAlert } from 'lucide-react';
import { ApiError } from '../../../core/api';
import { Button } from '../../../shell/components';

const FALLBACK_MESSAGE = 'An unexpected error interrupted the request.';

function messageOf(error: unknown): string {
  if (error instanceof Error && error.message.trim() !== '') return error.message;
  return FALLBACK_MESSAGE;
}

/** A failed request in the place of what it should have shown, with a way to ask again. */
export function RequestErrorPanel({
  title,
  error,
  onRetry,
  retrying = false,
}: {
  title: string;
  error: unknown;
  onRetry?: () => void;
  /** The retry is under way. */
  retrying?: boolean;
}) {
  const requestId = error instanceof ApiError ? error.requestId : '';
  return (
    <div
      role="alert"
      className="m-3 flex items-start gap-2.5 rounded-md border border-danger/30 bg-danger-subtle px-3 py-2.5"
    >
      <TriangleAlert aria-hidden className="mt-0.5 size-4 shrink-0 text-danger" />
      <div className="min-w-0 flex-1">
        <p className="text-base font-medium text-fg">{title}</p>
        <p className="text-sm text-fg-2">{messageOf(error)}</p>
        {requestId && <p className="font-mono text-xs text-fg-muted">request {requestId}</p>}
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
