import { setTimeout as delay } from 'node:timers/promises';

/** Reads until `done` holds, every `everyMs`; a read that throws counts as not done yet. */
export async function pollUntil<T>(
  what: string,
  read: () => Promise<T>,
  done: (value: T) => boolean,
  timeoutMs = 30_000,
  everyMs = 100,
): Promise<T> {
  const end = Date.now() + timeoutMs;
  let failure: unknown = null;
  for (;;) {
    try {
      const value = await read();
      if (done(value)) return value;
    } catch (error) {
      failure = error;
    }
    if (Date.now() >= end) {
      const why = failure instanceof Error ? ` (last error: ${failure.message})` : '';
      throw new Error(`timed out waiting for ${what}${why}`);
    }
    await delay(everyMs);
  }
}

/** Waits until the wall clock reads `time` (Date.now() units). */
export function sleepUntil(time: number): Promise<void> {
  return delay(Math.max(0, time - Date.now()));
}
