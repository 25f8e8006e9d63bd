/** A refusal the API answers with its error body: {error: {code, message, request_id}}. */
export class ApiFailure extends Error {
  constructor(
    readonly status: number,
    readonly code: string,
    message: string,
    readonly details?: { path: string; message: string }[],
  ) {
    super(message);
    this.name = 'ApiFailure';
  }

  static badRequest(message: string): ApiFailure {
    return new ApiFailure(400, 'BAD_REQUEST', message);
  }

  static unauthorized(message: string, code = 'UNAUTHORIZED'): ApiFailure {
    return new ApiFailure(401, code, message);
  }

  static forbidden(message: string): ApiFailure {
    return new ApiFailure(403, 'FORBIDDEN', message);
  }

  static notFound(message: string): ApiFailure {
    return new ApiFailure(404, 'NOT_FOUND', message);
  }

  static conflict(message: string): ApiFailure {
    return new ApiFailure(409, 'CONFLICT', message);
  }

  static invalid(message: string, details?: { path: string; message: string }[]): ApiFailure {
    return new ApiFailure(422, 'VALIDATION_FAILED', message, details);
  }
}
