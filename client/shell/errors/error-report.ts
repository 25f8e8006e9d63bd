import { ApiError } from '../../core/api';

export const FALLBACK_ERROR_MESSAGE = 'An unexpected error interrupted the last action.';

export interface CaughtError {
  readonly name: string;
  readonly message: string;
  readonly stack: string;
  readonly api: ApiError | null;
}

/** Anything thrown, read as an error; a thrown text or object still says what it was. */
export function describeError(value: unknown): CaughtError {
  if (value instanceof Error) {
    return {
      name: value.name || 'Error',
      message: value.message,
      stack: value.stack ?? '',
      api: value instanceof ApiError ? value : null,
    };
  }
  const message = typeof value === 'string' ? value : value == null ? '' : safeJson(value);
  return { name: 'Error', message, stack: '', api: null };
}

function safeJson(value: unknown): string {
  try {
    return JSON.stringify(value) ?? String(value);
  } catch {
    return String(value);
  }
}

/** "{code} · HTTP {status} · request {id}" for an API failure, the request part only when known. */
export function apiErrorLine(error: ApiError): string {
  const line = `${error.code} · HTTP ${error.status}`;
  return error.requestId ? `${line} · request ${error.requestId}` : line;
}

/** The text that "Copy details" puts on the clipboard: paragraphs, empty ones left out. */
export function errorReport(error: CaughtError, componentStack: string): string {
  return [
    'Vantor Tarnhold application error',
    `${error.name}: ${error.message}`,
    error.api
      ? `code=${error.api.code} status=${error.api.status} request=${error.api.requestId}`
      : '',
    error.stack.trim(),
    componentStack.trim(),
  ]
    .filter((paragraph) => paragraph !== '')
    .join('\n\n');
}
