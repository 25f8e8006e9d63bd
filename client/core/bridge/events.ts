import { hostBridge } from './host-bridge';

/** An event from the host; clients read its payload. */
export interface HostEvent<T> {
  event: string;
  id: number;
  payload: T;
}

export type EventTarget = { kind: 'Any' } | { kind: 'AnyLabel'; label: string };

/**
 * Listens to a host event. Resolves to the unlisten function, which drops the local handler
 * and tells the host. Without the host nothing is ever delivered.
 */
export async function listen<T>(
  event: string,
  handler: (event: HostEvent<T>) => void,
  target: EventTarget = { kind: 'Any' },
): Promise<() => void> {
  const host = hostBridge();
  if (!host) return () => undefined;
  const handlerId = host.transformCallback((data) => handler(data as HostEvent<T>));
  const eventId = await host.invoke<number>('plugin:event|listen', {
    event,
    target,
    handler: handlerId,
  });
  return () => {
    host.unregisterCallback(handlerId);
    host.invoke('plugin:event|unlisten', { event, eventId }).catch(() => undefined);
  };
}
