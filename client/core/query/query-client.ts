import { QueryClient } from '@tanstack/react-query';
import { ApiError } from '../api/api-error';

export const DEFAULT_STALE_TIME_MS = 30_000;
export const GC_TIME_MS = 5 * 60_000;
const MAX_RETRY_DELAY_MS = 8_000;

/** A 4xx is the server's considered answer, 429 included: asking again will not change it. */
export function shouldRetryQuery(failureCount: number, error: unknown): boolean {
  if (error instanceof ApiError && error.status >= 400 && error.status <= 499) return false;
  return failureCount < 1;
}

/** Delay before retry n, counted from 0. */
export function retryDelay(attempt: number): number {
  return Math.min(1_000 * 2 ** attempt, MAX_RETRY_DELAY_MS);
}

export function createQueryClient(): QueryClient {
  return new QueryClient({
    defaultOptions: {
      queries: {
        staleTime: DEFAULT_STALE_TIME_MS,
        gcTime: GC_TIME_MS,
        retry: shouldRetryQuery,
        retryDelay,
        refetchOnWindowFocus: false,
        refetchOnReconnect: true,
        // Screens read the error from the query and show it in place.
        throwOnError: false,
      },
      // A write that failed half-way must not be sent twice behind the user's back.
      mutations: { retry: false, throwOnError: false },
    },
  });
}

/** The cache of every server record, for the life of the window. */
export const queryClient = createQueryClient();
