import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import type { Notification, Uuid } from '@vantor/contract';

export interface NotificationState {
  /** Newest first. */
  items: readonly Notification[];
  unreadCount: number;
  /** The list has been loaded from the server since the session began. */
  loaded: boolean;
}

export interface NotificationActions {
  /** Replaces the list with one from the server. */
  setItems(list: readonly Notification[]): void;
  /** Adds one that arrived live, unless the list has it already. */
  push(notification: Notification): void;
  markRead(id: Uuid): void;
  markAllRead(): void;
  remove(id: Uuid): void;
  clear(): void;
}

export type NotificationStore = NotificationState & NotificationActions;

/** A time that cannot be read sorts as the oldest. */
function timeOf(notification: Notification): number {
  const time = Date.parse(notification.created_at);
  return Number.isNaN(time) ? -Infinity : time;
}

/** Answers are not validated: something that is not even a record with an id is left out. */
function isListable(item: unknown): item is Notification {
  return (
    typeof item === 'object' && item !== null && typeof (item as { id?: unknown }).id === 'string'
  );
}

function listed(items: readonly Notification[]): Pick<NotificationState, 'items' | 'unreadCount'> {
  const sorted = items.filter(isListable).sort((a, b) => timeOf(b) - timeOf(a));
  return { items: sorted, unreadCount: sorted.filter((item) => !item.read).length };
}

const readAll = (items: readonly Notification[], read: (item: Notification) => boolean) =>
  items.map((item) => (read(item) && !item.read ? { ...item, read: true } : item));

/** The signed-in user's notifications, in memory for the session. */
export const notificationStore = createStore<NotificationStore>()((set) => ({
  items: [],
  unreadCount: 0,
  loaded: false,
  setItems: (list) => set({ ...listed(list), loaded: true }),
  push: (notification) =>
    set((state) =>
      state.items.some((item) => item.id === notification.id)
        ? state
        : listed([notification, ...state.items]),
    ),
  markRead: (id) => set((state) => listed(readAll(state.items, (item) => item.id === id))),
  markAllRead: () => set((state) => listed(readAll(state.items, () => true))),
  remove: (id) => set((state) => listed(state.items.filter((item) => item.id !== id))),
  clear: () => set({ items: [], unreadCount: 0, loaded: false }),
}));

export function useNotificationStore<T>(selector: (state: NotificationStore) => T): T {
  return useStore(notificationStore, selector);
}
