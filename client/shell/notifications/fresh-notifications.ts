import { useEffect, useState } from 'react';
import { notificationStore, type NotificationStore } from '../../core/notifications';
import { uiStore } from '../../core/stores';

/** How long notifications that arrived while the panel was closed stay highlighted in it. */
export const HIGHLIGHT_MS = 6_000;

export interface FreshIds {
  /** Every id the bell has noticed. */
  readonly seen: ReadonlySet<string>;
  /** Arrived while the panel was closed; highlighted when it opens next. */
  readonly pending: ReadonlySet<string>;
  readonly highlighted: ReadonlySet<string>;
}

const none: ReadonlySet<string> = new Set();

export function startFreshIds(ids: Iterable<string>): FreshIds {
  return { seen: new Set(ids), pending: none, highlighted: none };
}

/**
 * Notes the ids of the list. New ones are fresh when the panel is closed, unless they are part
 * of the list's first load, which the user has simply not looked at yet.
 */
export function noteIds(
  state: FreshIds,
  ids: Iterable<string>,
  { panelOpen, firstLoad }: { panelOpen: boolean; firstLoad: boolean },
): FreshIds {
  const added = [...ids].filter((id) => !state.seen.has(id));
  if (added.length === 0) return state;
  const seen = new Set([...state.seen, ...added]);
  if (panelOpen || firstLoad) return { ...state, seen };
  return { ...state, seen, pending: new Set([...state.pending, ...added]) };
}

export function openPanel(state: FreshIds): FreshIds {
  if (state.pending.size === 0) return state;
  return { ...state, pending: none, highlighted: state.pending };
}

export function endHighlight(state: FreshIds): FreshIds {
  return state.highlighted.size === 0 ? state : { ...state, highlighted: none };
}

const idsOf = (state: NotificationStore) => state.items.map((item) => item.id);

/** The bell's view of new notifications: which wait for the panel, which it highlights now. */
export function useFreshIds(): FreshIds {
  const [fresh, setFresh] = useState(() => startFreshIds(idsOf(notificationStore.getState())));

  useEffect(() => {
    const note = (state: NotificationStore, firstLoad: boolean) =>
      setFresh((current) =>
        noteIds(current, idsOf(state), {
          panelOpen: uiStore.getState().notificationsOpen,
          firstLoad,
        }),
      );
    // Whatever changed between the first render and now.
    const now = notificationStore.getState();
    note(now, !now.loaded);
    const stopItems = notificationStore.subscribe((state, previous) => {
      if (state.items !== previous.items) note(state, !(state.loaded && previous.loaded));
    });
    const stopPanel = uiStore.subscribe((state, previous) => {
      if (state.notificationsOpen && !previous.notificationsOpen) setFresh(openPanel);
    });
    return () => {
      stopItems();
      stopPanel();
    };
  }, []);

  useEffect(() => {
    if (fresh.highlighted.size === 0) return;
    const timer = setTimeout(() => setFresh(endHighlight), HIGHLIGHT_MS);
    return () => clearTimeout(timer);
  }, [fresh.highlighted]);

  return fresh;
}
