import { ApiError } from '../../../core/api';
import { errorMessage } from '../../../core/hooks';
import { InlineAlert } from '../../../kit';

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
    <InlineAlert
      title={title}
      message={errorMessage(error, fallback)}
      detail={requestId && `request ${requestId}`}
      onRetry={onRetry}
      retrying={retrying}
    />
  );
}
