export const EVENT_NAMES = [
  'deployment.started',
  'deployment.log',
  'deployment.progress',
  'deployment.completed',
  'review.created',
  'review.updated',
  'pull_request.updated',
  'ci.started',
  'ci.completed',
  'notification.created',
  'activity.created',
] as const;
export type EventName = (typeof EVENT_NAMES)[number];

/** One server event and who receives it. */
export interface PlatformEvent {
  event: EventName;
  payload: unknown;
  ts: string;
  /** Subscribers of any of these topics receive it. */
  topics: string[];
  /** Every connection of this user receives it, subscribed or not. */
  userId?: string;
}

type Listener = (event: PlatformEvent) => void;

/** Fans platform events out to the realtime channel (and to tests that listen in). */
export class EventBus {
  private readonly listeners = new Set<Listener>();

  listen(listener: Listener): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  publish(event: PlatformEvent): void {
    for (const listener of this.listeners) listener(event);
  }
}
