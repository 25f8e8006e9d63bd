import { useEffect, useState, type ReactNode } from 'react';
import { Navigate, useLocation } from 'react-router';
import { useAuthStore, useEverAuthenticated } from '../../core/session';
import { fromState } from './return-path';
import { graceFor, isWaitingForSession } from './session-wait';
import { SessionRestoreScreen } from './session-restore-screen';

/** True once `waiting` has lasted `graceMs`; leaving the wait starts the count again. */
function useWaitExpired(waiting: boolean, graceMs: number): boolean {
  const [expired, setExpired] = useState(false);
  useEffect(() => {
    if (!waiting) return;
    const timer = setTimeout(() => setExpired(true), graceMs);
    return () => {
      clearTimeout(timer);
      setExpired(false);
    };
  }, [waiting, graceMs]);
  return waiting && expired;
}

/** Shows its children to a confirmed session; otherwise the restore screen or the sign-in. */
export function RequireSession({ children }: { children: ReactNode }) {
  const isAuthenticated = useAuthStore((state) => state.isAuthenticated);
  const status = useAuthStore((state) => state.status);
  const accessToken = useAuthStore((state) => state.accessToken);
  const everAuthenticated = useEverAuthenticated();
  const location = useLocation();

  const session = { isAuthenticated, status, accessToken };
  const waiting = isWaitingForSession(session, everAuthenticated);
  const expired = useWaitExpired(waiting, graceFor(session));

  if (isAuthenticated) return children;
  if (waiting && !expired) return <SessionRestoreScreen />;
  return <Navigate to="/login" replace state={fromState(location.pathname + location.search)} />;
}
