import { act, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { Route, Routes, useLocation } from 'react-router';
import { authStore } from '../../core/session';
import { renderWithProviders } from '../../test/render-with-providers';
import { RequireSession } from './require-session';

function SignInProbe() {
  const location = useLocation();
  return <p>sign-in from {(location.state as { from?: string } | null)?.from ?? 'nowhere'}</p>;
}

function renderGuard(path = '/pull-requests?tab=files') {
  return renderWithProviders(
    <Routes>
      <Route path="/login" element={<SignInProbe />} />
      <Route
        path="*"
        element={
          <RequireSession>
            <p>the workspace</p>
          </RequireSession>
        }
      />
    </Routes>,
    { initialPath: path },
  );
}

const restoring = () => screen.queryByText('Restoring your session…');
const signIn = () => screen.queryByText(/^sign-in from/);

beforeEach(() => {
  vi.useFakeTimers();
  authStore.setState({
    user: null,
    accessToken: null,
    refreshToken: null,
    isAuthenticated: false,
    status: 'idle',
    error: null,
  });
});
afterEach(() => {
  vi.useRealTimers();
});

// The guard remembers for the life of the window whether a session ever existed, so the cases
// of a window that was never signed in come first.
describe('RequireSession in a window never signed in', () => {
  it('waits 1.5 s without a stored session, then asks to sign in', () => {
    renderGuard();
    expect(restoring()).toBeInTheDocument();
    expect(screen.getByRole('status')).toHaveAttribute('aria-busy', 'true');
    act(() => {
      vi.advanceTimersByTime(1_499);
    });
    expect(restoring()).toBeInTheDocument();
    act(() => {
      vi.advanceTimersByTime(1);
    });
    expect(signIn()).toHaveTextContent('sign-in from /pull-requests?tab=files');
  });

  it('gives a stored session 8 s to be restored', () => {
    authStore.setState({ accessToken: 'a1', refreshToken: 'r1' });
    renderGuard();
    act(() => {
      vi.advanceTimersByTime(7_999);
    });
    expect(restoring()).toBeInTheDocument();
    act(() => {
      vi.advanceTimersByTime(1);
    });
    expect(signIn()).toBeInTheDocument();
  });

  it('lengthens the wait when a restore starts, and shows the workspace once it succeeds', () => {
    renderGuard();
    act(() => {
      vi.advanceTimersByTime(1_000);
    });
    act(() => {
      authStore.setState({ status: 'loading' });
    });
    act(() => {
      vi.advanceTimersByTime(5_000);
    });
    expect(restoring()).toBeInTheDocument();
    act(() => {
      authStore.setState({ isAuthenticated: true, status: 'authenticated' });
    });
    expect(screen.getByText('the workspace')).toBeInTheDocument();
  });

  it('stops waiting as soon as the restore fails', () => {
    authStore.setState({ accessToken: 'a1', status: 'loading' });
    renderGuard('/');
    act(() => {
      vi.advanceTimersByTime(100);
    });
    act(() => {
      authStore.setState({ status: 'error', error: 'offline' });
    });
    expect(signIn()).toHaveTextContent('sign-in from /');
  });
});

describe('RequireSession after a session existed', () => {
  it('sends a user whose session ended to sign in at once', () => {
    authStore.setState({ isAuthenticated: true, status: 'authenticated' });
    renderGuard('/deployments');
    expect(screen.getByText('the workspace')).toBeInTheDocument();
    act(() => {
      authStore.setState({ isAuthenticated: false, status: 'idle', accessToken: null });
    });
    expect(restoring()).not.toBeInTheDocument();
    expect(signIn()).toHaveTextContent('sign-in from /deployments');
  });
});
