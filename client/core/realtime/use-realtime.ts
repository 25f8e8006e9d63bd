import { useQueryClient, type QueryKey } from '@tanstack/react-query';
import { useEffect, useEffectEvent, useSyncExternalStore } from 'react';
import { invalidationBatcherOf } from '../query/invalidation-batcher';
import { realtimeClient, type RealtimeListener } from './realtime-client';
import type { RealtimeEvent } from './realtime-events';
import type { RealtimeStatus } from './reconnect-delay';

const subscribeStatus = (onChange: () => void) => realtimeClient.onStatus(onChange);
const currentStatus = () => realtimeClient.getStatus();

/** The channel's status, kept current. */
export function useRealtimeStatus(): RealtimeStatus {
  return useSyncExternalStore(subscribeStatus, currentStatus, currentStatus);
}

/** Holds the topics while mounted; a new list with the same texts in the same order keeps them. */
export function useHeldTopics(topics: readonly string[]): void {
  // The list as text stands for it whatever the topics hold, ids from the server included.
  const held = JSON.stringify(topics);
  useEffect(() => {
    const list = JSON.parse(held) as string[];
    if (list.length === 0) return;
    return realtimeClient.subscribe(list);
  }, [held]);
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
  useHeldTopics(topics);
  return useRealtimeStatus();
}

/**
 * Holds the topics while mounted and refreshes the keys that `keysOf` names for each event. The
 * refreshes are gathered with those of every other listener, so a burst of events costs each
 * query one fetch; what is still waiting when the screen leaves is dropped.
 */
export function useRealtimeInvalidations(
  topics: readonly string[],
  keysOf: (event: RealtimeEvent) => readonly QueryKey[],
): RealtimeStatus {
  const queryClient = useQueryClient();
  const keysOfEvent = useEffectEvent(keysOf);
  useEffect(() => {
    const invalidations = invalidationBatcherOf(queryClient).open();
    const stopListening = realtimeClient.on((event) =>
      invalidations.invalidate(keysOfEvent(event)),
    );
    return () => {
      stopListening();
      invalidations.close();
    };
  }, [queryClient]);
  useHeldTopics(topics);
  return useRealtimeStatus();
}
