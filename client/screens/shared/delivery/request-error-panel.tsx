import { ApiError } from '../../../core/api';
import { InlineAlert } from '../../../kit';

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
    <InlineAlert
      className="m-3"
      title={title}
      message={messageOf(error)}
      detail={requestId && `request ${requestId}`}
      onRetry={onRetry}
      retrying={retrying}
    />
  );
}
