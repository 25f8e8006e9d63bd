import { authStore } from './auth-session';

let restoring: Promise<void> | null = null;

/** Restores the stored session once per window, however often the start is asked for. */
export function restoreSessionOnce(): Promise<void> {
  restoring ??= authStore.getState().hydrate();
  return restoring;
}
