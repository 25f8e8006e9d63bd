import { screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { Navigate, Route, Routes, useLocation } from 'react-router';
import { authStore } from '../../core/session';
import { apiFailure, stubApi } from '../../test/api-stub';
import { renderWithProviders } from '../../test/render-with-providers';
import { LoginPage } from './login-page';

const user = {
  id: '8c1f3a52-0d5e-4b7a-9f1e-2a6c4d8e0b13',
  login: 'mara',
  name: 'Mara Quill',
  email: 'mara.quill@brindlecove.dev',
  avatar_url: '',
  role_hint: null,
  created_at: '2024-01-01T00:00:00Z',
  updated_at: '2024-01-01T00:00:00Z',
};

function Arrived() {
  const { pathname, search } = useLocation();
  return <p>arrived at {pathname + search}</p>;
}

/** The sign-in screen, reached the way the guard sends users there when `from` is given. */
function renderLogin(from?: string) {
  renderWithProviders(
    <Routes>
      <Route path="/start" element={<Navigate to="/login" replace state={{ from }} />} />
      <Route path="/login" element={<LoginPage />} />
      <Route path="*" element={<Arrived />} />
    </Routes>,
    { initialPath: from === undefined ? '/login' : '/start' },
  );
}

beforeEach(() => {
  authStore.setState({ accessToken: null, refreshToken: null, isAuthenticated: false });
  sessionStorage.clear();
});
afterEach(() => {
  vi.unstubAllGlobals();
});

const email = () => screen.getByLabelText('Email');
const password = () => screen.getByLabelText('Password');
const signIn = () => screen.getByRole('button', { name: 'Sign in' });

describe('LoginPage', () => {
  it('says, when the credential store refused the session, that it will not be remembered', () => {
    authStore.setState({ sessionRemembered: false });
    renderLogin();
    expect(screen.getByRole('status')).toHaveTextContent(
      'The system keyring is locked or declined, so this session will not be remembered',
    );
    authStore.setState({ sessionRemembered: true });
  });

  it('says nothing of the keyring while it keeps the session', () => {
    renderLogin();
    expect(screen.queryByText(/will not be remembered/)).toBeNull();
  });

  it('opens with the e-mail field focused', () => {
    renderLogin();
    expect(email()).toHaveFocus();
    expect(email()).toHaveAttribute('autocomplete', 'username');
    expect(password()).toHaveAttribute('autocomplete', 'current-password');
  });

  it('names both missing fields, sends nothing and focuses the first', async () => {
    const requests = stubApi({});
    renderLogin();
    await userEvent.click(signIn());
    expect(screen.getByText('Enter your email address')).toHaveAttribute('id', 'login-email-error');
    expect(screen.getByText('Enter your password')).toHaveAttribute('id', 'login-password-error');
    expect(email()).toHaveAttribute('aria-invalid', 'true');
    expect(email()).toHaveFocus();
    expect(requests).toHaveLength(0);
  });

  it('checks a field again as it changes after the first submit', async () => {
    renderLogin();
    await userEvent.type(email(), 'mara@');
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
    await userEvent.click(signIn());
    expect(screen.getByText('That is not a valid email address')).toBeInTheDocument();
    expect(password()).not.toHaveFocus();
    await userEvent.type(email(), 'brindlecove.dev');
    expect(screen.queryByText('That is not a valid email address')).not.toBeInTheDocument();
    expect(screen.getByText('Enter your password')).toBeInTheDocument();
  });

  it('shows the server message and the request id of a refused sign-in', async () => {
    stubApi({
      'POST /auth/login': () =>
        apiFailure(401, 'INVALID_CREDENTIALS', 'The email or password is incorrect.'),
    });
    renderLogin();
    await userEvent.type(email(), 'mara.quill@brindlecove.dev');
    await userEvent.type(password(), 'wrong');
    await userEvent.click(signIn());
    const banner = await screen.findByText('The email or password is incorrect.');
    expect(banner.closest('[role="alert"]')).toHaveTextContent('request req-401');
    expect(signIn()).toBeEnabled();
  });

  it.each([
    [
      'where the guard found the user',
      '/deployments?environment=e1',
      '/deployments?environment=e1',
    ],
    ['the dashboard when that was the sign-in screen', '/login', '/'],
    ['the dashboard without a place to return to', undefined, '/'],
  ])('signs in and goes to %s', async (_name, from, expected) => {
    const requests = stubApi({
      'POST /auth/login': () => ({
        status: 200,
        body: { user, access_token: 'a1', refresh_token: 'r1' },
      }),
    });
    renderLogin(from);
    await userEvent.type(email(), '  mara.quill@brindlecove.dev ');
    await userEvent.type(password(), 'secret');
    await userEvent.click(signIn());
    expect(await screen.findByText(`arrived at ${expected}`)).toBeInTheDocument();
    expect(requests[0]?.body).toEqual({ email: 'mara.quill@brindlecove.dev', password: 'secret' });
    expect(authStore.getState().isAuthenticated).toBe(true);
  });

  it('shows and hides the password', async () => {
    renderLogin();
    const toggle = screen.getByRole('button', { name: 'Show password' });
    expect(toggle).toHaveAttribute('aria-pressed', 'false');
    await userEvent.click(toggle);
    expect(password()).toHaveAttribute('type', 'text');
    const hide = screen.getByRole('button', { name: 'Hide password' });
    expect(hide).toHaveAttribute('aria-pressed', 'true');
    await userEvent.click(hide);
    expect(password()).toHaveAttribute('type', 'password');
  });

  it('starts GitHub sign-in: keeps the state and opens the authorization page', async () => {
    const open = vi.fn(() => null);
    vi.stubGlobal('open', open);
    stubApi({
      'GET /auth/oauth/github': () => ({
        status: 200,
        body: { authorize_url: 'https://github.example/authorize?x=1', state: 'st-1' },
      }),
    });
    renderLogin();
    await userEvent.click(screen.getByRole('button', { name: 'Continue with GitHub' }));
    await waitFor(() => expect(open).toHaveBeenCalled());
    expect(open.mock.calls[0]).toEqual([
      'https://github.example/authorize?x=1',
      '_blank',
      'noopener,noreferrer',
    ]);
    expect(sessionStorage.getItem('vantor.tarnhold.oauth.state')).toBe('st-1');
  });

  it.each([
    [
      'a failed start',
      () => apiFailure(502, 'UPSTREAM_ERROR', 'GitHub is unavailable.'),
      'GitHub is unavailable.',
    ],
    [
      'an authorization page that is not a web page',
      () => ({ status: 200, body: { authorize_url: 'javascript:alert(1)', state: 's' } }),
      'GitHub sign-in could not be started.',
    ],
  ])('reports %s and opens nothing', async (_name, answer, message) => {
    const open = vi.fn(() => null);
    vi.stubGlobal('open', open);
    stubApi({ 'GET /auth/oauth/github': answer });
    renderLogin();
    await userEvent.click(screen.getByRole('button', { name: 'Continue with GitHub' }));
    expect(await screen.findByText(message)).toBeInTheDocument();
    expect(open).not.toHaveBeenCalled();
    expect(screen.getByRole('button', { name: 'Continue with GitHub' })).toBeEnabled();
  });
});
