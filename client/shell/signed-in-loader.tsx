import { lazy, Suspense, useState } from 'react';
import { useAuthStore, type AuthState } from '../core/session';

// One module for both halves, so that a session loads the signed-in code in one go.
const load = () => import('./signed-in');
const LazyShell = lazy(async () => ({ default: (await load()).SignedInShell }));
const LazySessionWork = lazy(async () => ({ default: (await load()).SessionWork }));

/** A session is there, or on its way: restored, signing in, or signed in. */
export function sessionUnderway(state: Pick<AuthState, 'accessToken' | 'status'>): boolean {
  return state.accessToken !== null || state.status === 'loading';
}

/** The shell, drawn as soon as its code is in; until then the window stays empty. */
export function SignedInShell() {
  return (
    <Suspense fallback={<div className="h-full bg-app" />}>
      <LazyShell />
    </Suspense>
  );
}

/**
 * The session's background work, from the moment a session is underway. It stays once started,
 * so that it also tidies up after a sign-out; and its start fetches the shell's code while the
 * sign-in or restore is still running.
 */
export function SessionWorkOnceStarted() {
  const underway = useAuthStore(sessionUnderway);
  const [started, setStarted] = useState(underway);
  if (underway && !started) setStarted(true);
  if (!started) return null;
  return (
    <Suspense fallback={null}>
      <LazySessionWork />
    </Suspense>
  );
}
