import { useSyncExternalStore } from 'react';
import { authStore } from './auth-session';

// Whether this window has ever held a confirmed session: a session that ends while the user
// works sends them to the sign-in screen at once, without the wait of a first start.
let everAuthenticated = authStore.getState().isAuthenticated;
const listeners = new Set<() => void>();

authStore.subscribe(({ isAuthenticated }) => {
  if (!isAuthenticated || everAuthenticated) return;
  everAuthenticated = true;
  for (const listener of [...listeners]) listener();
});

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

export function useEverAuthenticated(): boolean {
  return useSyncExternalStore(subscribe, () => everAuthenticated);
}
