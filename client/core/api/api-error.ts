/** The one error type of the client: every failure of an API call reaches the screen as this. */
export class ApiError extends Error {
  override readonly name = 'ApiError';

  constructor(
    /** The server's code, or "NETWORK", "NOT_FOUND" or "INTERNAL_ERROR". */
    readonly code: string,
    message: string,
    /** HTTP status; 0 when no answer came. */
    readonly status = 0,
    /** Empty when unknown. */
    readonly requestId = '',
  ) {
    super(message);
  }

  /** No answer, rate limited or a server fault: trying again may help. */
  get retryable(): boolean {
    return this.status === 0 || this.status === 429 || this.status >= 500;
  }

  get forbidden(): boolean {
    return this.status === 403;
  }
}
