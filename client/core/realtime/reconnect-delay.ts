export type RealtimeStatus = 'idle' | 'connecting' | 'open' | 'reconnecting' | 'offline';

export const FIRST_RECONNECT_DELAY_MS = 500;
export const MAX_RECONNECT_DELAY_MS = 15_000;
export const MAX_JITTER_MS = 250;
/** From this many failed attempts in a row on, the channel counts as offline. */
export const OFFLINE_AFTER_ATTEMPTS = 5;

/** The status shown while connection attempt `attempt` (0 for the first) runs or waits. */
export function statusOfAttempt(attempt: number): RealtimeStatus {
  if (attempt === 0) return 'connecting';
  return attempt >= OFFLINE_AFTER_ATTEMPTS ? 'offline' : 'reconnecting';
}

/**
 * The wait before attempt `attempt` (1 or more): 500 ms doubling up to 15 s, plus a random
 * 0–250 ms so that many windows dropped at once do not return at once. `random` gives [0, 1).
 */
export function reconnectDelay(attempt: number, random: () => number): number {
  const base = Math.min(MAX_RECONNECT_DELAY_MS, FIRST_RECONNECT_DELAY_MS * 2 ** (attempt - 1));
  return base + random() * MAX_JITTER_MS;
}
