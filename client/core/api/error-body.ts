import { ApiError } from './api-error';

/**
 * The `ApiError` of a non-2xx answer, from its { error: { code, message, request_id } } body
 * where there is one, else from the status; the "x-request-id" header fills a missing id.
 */
export async function readErrorBody(response: Response): Promise<ApiError> {
  const headerId = response.headers.get('x-request-id') ?? '';
  const fallbackMessage = response.statusText || `Request failed with status ${response.status}`;
  const text = await response.text();
  let error: unknown;
  try {
    error = (JSON.parse(text) as { error?: unknown } | null)?.error;
  } catch {
    error = undefined;
  }
  if (typeof error !== 'object' || error === null) {
    const code = response.status === 404 ? 'NOT_FOUND' : 'INTERNAL_ERROR';
    return new ApiError(code, fallbackMessage, response.status, headerId);
  }
  const { code, message, request_id: requestId } = error as Record<string, unknown>;
  return new ApiError(
    typeof code === 'string' && code !== '' ? code : 'INTERNAL_ERROR',
    typeof message === 'string' && message !== '' ? message : fallbackMessage,
    response.status,
    typeof requestId === 'string' && requestId !== '' ? requestId : headerId,
  );
}
