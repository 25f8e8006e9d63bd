import { useCallback, useSyncExternalStore } from 'react';
import { clockNow, DEFAULT_TICK_MS, subscribeToClock } from './shared-clock';

/** The current time from the shared clock, refreshed at least every `tickMs` while visible. */
export function useNow(tickMs = DEFAULT_TICK_MS): number {
  const subscribe = useCallback(
    (onChange: () => void) => subscribeToClock(onChange, tickMs),
    [tickMs],
  );
  return useSyncExternalStore(subscribe, clockNow);
}
