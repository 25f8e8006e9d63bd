import { describe, expect, it } from 'vitest';
import { ApiError } from './api-error';

describe('ApiError', () => {
  it.each([
    [0, true, false],
    [400, false, false],
    [403, false, true],
    [404, false, false],
    [429, true, false],
    [499, false, false],
    [500, true, false],
    [503, true, false],
  ])('status %i: retryable %s, forbidden %s', (status, retryable, forbidden) => {
    const error = new ApiError('X', 'message', status);
    expect(error.retryable).toBe(retryable);
    expect(error.forbidden).toBe(forbidden);
  });

  it('is an Error named "ApiError" with an empty request id by default', () => {
    const error = new ApiError('NETWORK', 'No answer');
    expect(error).toBeInstanceOf(Error);
    expect(error.name).toBe('ApiError');
    expect(error.status).toBe(0);
    expect(error.requestId).toBe('');
  });
});
