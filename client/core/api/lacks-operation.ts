import { ApiError } from './api-error';

/** A server without an optional endpoint answers 404 or 405; the change is then kept locally. */
export const lacksOperation = (error: unknown): boolean =>
  error instanceof ApiError && (error.status === 404 || error.status === 405);
