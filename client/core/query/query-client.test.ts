import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiError } from '../api/api-error';
import { createQueryClient, retryDelay } from './query-client';

describe('queryClient retries', () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  /** Runs a query that always fails with `error`; gives the attempts seen after `ms`. */
  async function attemptsAfter(error: Error, ms: number) {
    const client = createQueryClient();
    const queryFn = vi.fn(() => Promise.reject(error));
    void client.fetchQuery({ queryKey: ['probe'], queryFn }).catch(() => undefined);
    await vi.advanceTimersByTimeAsync(ms);
    return queryFn.mock.calls.length;
  }

  it.each([
    ['a 404', new ApiError('NOT_FOUND', 'Missing', 404)],
    ['a 429', new ApiError('RATE_LIMITED', 'Slow down', 429)],
    ['a 400', new ApiError('VALIDATION', 'Bad', 400)],
  ])('does not retry %s', async (_name, error) => {
    expect(await attemptsAfter(error, 20_000)).toBe(1);
  });

  it.each([
    ['a 503', new ApiError('UNAVAILABLE', 'Down', 503)],
    ['no answer', new ApiError('NETWORK', 'Offline')],
    ['a plain error', new Error('boom')],
  ])('retries %s exactly once, after 1 s', async (_name, error) => {
    expect(await attemptsAfter(error, 999)).toBe(1);
    expect(await attemptsAfter(error, 1_000)).toBe(2);
    expect(await attemptsAfter(error, 20_000)).toBe(2);
  });

  it('never retries a mutation', async () => {
    const client = createQueryClient();
    const mutationFn = vi.fn(() => Promise.reject(new ApiError('NETWORK', 'Offline')));
    const run = client
      .getMutationCache()
      .build(client, { mutationFn })
      .execute(undefined)
      .catch(() => 'failed');
    await vi.advanceTimersByTimeAsync(20_000);
    expect(await run).toBe('failed');
    expect(mutationFn).toHaveBeenCalledTimes(1);
  });

  it('doubles the delay from 1 s up to 8 s', () => {
    expect([0, 1, 2, 3, 4, 10].map(retryDelay)).toEqual([1000, 2000, 4000, 8000, 8000, 8000]);
  });

  it('keeps results fresh for 30 s and does not refetch on focus', () => {
    const queries = createQueryClient().getDefaultOptions().queries;
    expect(queries).toMatchObject({
      staleTime: 30_000,
      gcTime: 300_000,
      refetchOnWindowFocus: false,
      refetchOnReconnect: true,
    });
  });
});
