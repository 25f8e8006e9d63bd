import type { AuthState } from '../../core/session';

/** Time a window with a stored session gives its restore before sending the user to sign in. */
export const RESTORE_GRACE_MS = 8_000;
/** Time a window without a stored session waits for one (the desktop vault, another tab). */
export const FIRST_START_GRACE_MS = 1_500;

type SessionView = Pick<AuthState, 'isAuthenticated' | 'status' | 'accessToken'>;

/** Nothing is decided yet: never signed in in this window, and no restore has failed. */
export function isWaitingForSession(session: SessionView, everAuthenticated: boolean): boolean {
  return !session.isAuthenticated && !everAuthenticated && session.status !== 'error';
}

export function graceFor(session: SessionView): number {
  return session.status === 'loading' || session.accessToken
    ? RESTORE_GRACE_MS
    : FIRST_START_GRACE_MS;
}
