import { act, render, screen } from '@testing-library/react';
import { StrictMode } from 'react';
import { createMemoryRouter, RouterProvider } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { authStore, type AuthState } from '../core/session';
import { AppProviders } from './app-providers';
import { appRoutes } from './app-routes';

// Stands in for the signed-in code and counts how often it is loaded.
const signedIn = vi.hoisted(() => ({ loads: 0, shellLoads: 0 }));
vi.mock('./signed-in', () => {
  signedIn.loads += 1;
  return {
    SignedInShell: () => <p>the shell</p>,
    SessionWork: () => <p>the session work</p>,
  };
});
// Counts the shell's own loads, which only the stand-in above would make.
vi.mock('./layout/app-shell', () => {
  signedIn.shellLoads += 1;
  return { AppShell: () => null };
});

const signedOut: AuthState = {
  user: null,
  accessToken: null,
  refreshToken: null,
  isAuthenticated: false,
  status: 'idle',
  error: null,
  sessionRemembered: true,
};

function renderApp(path: string) {
  const router = createMemoryRouter(appRoutes, { initialEntries: [path] });
  render(
    <StrictMode>
      <AppProviders>
        <RouterProvider router={router} />
      </AppProviders>
    </StrictMode>,
  );
  return router;
}

/** Lets a lazy load that has begun come in and be drawn. */
const settle = () => act(() => new Promise((resolve) => setTimeout(resolve, 20)));

const hydrate = vi.fn(() => Promise.resolve());

beforeEach(() => {
  authStore.setState({ ...signedOut, hydrate });
});
afterEach(() => {
  localStorage.clear();
  sessionStorage.clear();
});

// A window restores once, remembers a session it had, and keeps the stand-in once loaded: the
// order of the cases matters.
describe('the app without a session', () => {
  it('restores the stored session as the window opens, once', async () => {
    renderApp('/login');
    await screen.findByRole('heading', { name: 'Vantor Tarnhold' });
    expect(hydrate).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['the sign-in screen', '/login', signedOut, { name: 'Vantor Tarnhold' }],
    [
      'a refused GitHub callback',
      '/auth/callback?error=access_denied',
      signedOut,
      { name: 'GitHub declined the sign-in' },
    ],
    [
      'a shell route after a failed restore',
      '/pull-requests',
      { ...signedOut, status: 'error' as const },
      { name: 'Vantor Tarnhold' },
    ],
  ])('shows %s without loading the signed-in code', async (_case, path, session, heading) => {
    authStore.setState(session);
    renderApp(path);
    expect(await screen.findByRole('heading', heading)).toBeInTheDocument();
    await settle();
    expect(signedIn).toEqual({ loads: 0, shellLoads: 0 });
    expect(screen.queryByText('the session work')).toBeNull();
  });
});

describe('the app with a session', () => {
  it('draws a stored session behind the restore screen, then the shell', async () => {
    authStore.setState({ accessToken: 'a1', refreshToken: 'r1' });
    renderApp('/issues');
    expect(screen.getByText('Restoring your session…')).toBeInTheDocument();
    // The code comes in while the server confirms the session.
    expect(await screen.findByText('the session work')).toBeInTheDocument();
    act(() => authStore.setState({ isAuthenticated: true, status: 'authenticated' }));
    expect(await screen.findByText('the shell')).toBeInTheDocument();
  });

  it('loads the signed-in code when a sign-in starts, and keeps its work after the sign-out', async () => {
    const router = renderApp('/login');
    await screen.findByRole('heading', { name: 'Vantor Tarnhold' });

    act(() => authStore.setState({ status: 'loading' }));
    expect(await screen.findByText('the session work')).toBeInTheDocument();

    act(() =>
      authStore.setState({
        accessToken: 'a1',
        refreshToken: 'r1',
        isAuthenticated: true,
        status: 'authenticated',
      }),
    );
    await act(() => router.navigate('/pull-requests'));
    expect(await screen.findByText('the shell')).toBeInTheDocument();

    // Its work tidies up after the session, so it must outlive it.
    act(() => authStore.setState(signedOut));
    expect(await screen.findByRole('heading', { name: 'Vantor Tarnhold' })).toBeInTheDocument();
    expect(screen.queryByText('the shell')).toBeNull();
    expect(screen.getByText('the session work')).toBeInTheDocument();
    expect(signedIn.loads).toBe(1);
  });
});
