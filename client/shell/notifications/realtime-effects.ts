import { notificationStore } from '../../core/notifications';
import type { InvalidationSource } from '../../core/query';
import { invalidatedKeys, type RealtimeEvent } from '../../core/realtime';
import type { Notification } from '@vantor/contract';
import type { ToastOptions } from '../../core/toast';

/** A notification as a toast: failures in the danger tone, everything else as information. */
export function notificationToast(notification: Notification): ToastOptions {
  return {
    title: notification.title,
    description: notification.body,
    tone: notification.kind.includes('failed') ? 'danger' : 'info',
  };
}

export interface RealtimeEffectTargets {
  invalidations: InvalidationSource;
  toast: (options: ToastOptions) => string;
}

/** What one event changes in the window: the list and a toast, or the cached data it touched. */
export function applyRealtimeEvent(
  event: RealtimeEvent,
  { invalidations, toast }: RealtimeEffectTargets,
): void {
  if (event.event === 'notification.created') {
    notificationStore.getState().push(event.payload);
    toast(notificationToast(event.payload));
    return;
  }
  invalidations.invalidate(invalidatedKeys(event));
}
