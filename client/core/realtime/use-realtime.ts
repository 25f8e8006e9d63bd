import { useEffect, useEffectEvent, useSyncExternalStore } from 'react';
import { realtimeClient, type RealtimeListener } from './realtime-client';
import type { RealtimeStatus } from './reconnect-delay';

const subscribeStatus = (onChange: () => void) => realtimeClient.onStatus(onChange);
const currentStatus = () => realtimeClient.getStatus();

/** The channel's status, kept current. */
export function useRealtimeStatus(): RealtimeStatus {
  return useSyncExternalStore(subscribeStatus, currentStatus, currentStatus);
}

/**
 * Holds the topics while mounted and hands every event to the listener, which picks what it
 * wants. A new list with the same texts in the same order keeps the subscription.
 */
export function useRealtimeTopics(
  topics: readonly string[],
  listener: RealtimeListener,
): RealtimeStatus {
  const onEvent = useEffectEvent(listener);
  useEffect(() => realtimeClient.on((event) => onEvent(event)), []);

  // Topic texts never contain "|", so the joined text stands for the list.
  const joined = topics.join('|');
  useEffect(() => {
    if (joined === '') return;
    return realtimeClient.subscribe(joined.split('|'));
  }, [joined]);

  return useRealtimeStatus();
}
