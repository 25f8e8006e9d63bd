/**
 * The text to show for a failure: the message of an error (or of an error-like { message }
 * answer such as a bridge failure), a non-empty text itself, else the fallback.
 */
export function errorMessage(error: unknown, fallback = 'Something went wrong.'): string {
  const message =
    typeof error === 'string'
      ? error
      : typeof error === 'object' && error !== null && 'message' in error
        ? error.message
        : undefined;
  return typeof message === 'string' && message.trim() !== '' ? message : fallback;
}
