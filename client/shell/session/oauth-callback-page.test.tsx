import { screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { StrictMode } from 'react';
import { Route, Routes, useLocation } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { authStore } from '../../core/session';
import { apiFailure, stubApi, type StubAnswer } from '../../test/api-stub';
import { renderWithProviders } from '../../test/render-with-providers';
import { OAuthCallbackPage } from './oauth-callback-page';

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
const signedIn: StubAnswer = {
  status: 200,
  body: { user, access_token: 'a1', refresh_token: 'r1' },
};

function Elsewhere() {
  return <p>arrived at {useLocation().pathname}</p>;
}

function renderCallback(address: string) {
  renderWithProviders(
    <StrictMode>
      <Routes>
        <Route path="/auth/callback" element={<OAuthCallbackPage />} />
        <Route path="*" element={<Elsewhere />} />
      </Routes>
    </StrictMode>,
    { initialPath: address },
  );
}

beforeEach(() => {
  sessionStorage.clear();
  authStore.setState({ user: null, accessToken: null, refreshToken: null, isAuthenticated: false });
});
afterEach(() => {
  vi.unstubAllGlobals();
});

describe('OAuthCallbackPage', () => {
  it.each([
    ['GitHub declined', '/auth/callback?error=access_denied', 'GitHub declined the sign-in'],
    ['the code is missing', '/auth/callback?state=s', 'This callback is incomplete'],
    [
      'the state is not this window’s',
      '/auth/callback?code=c&state=theirs',
      'This callback does not match this window',
    ],
  ])('refuses a callback where %s, offering only the way back', async (_name, address, title) => {
    sessionStorage.setItem('vantor.tarnhold.oauth.state', 'mine');
    const requests = stubApi({});
    renderCallback(address);
    expect(await screen.findByRole('heading', { name: title })).toBeInTheDocument();
    expect(screen.getByRole('alert')).not.toBeEmptyDOMElement();
    expect(screen.queryByRole('button', { name: 'Try the exchange again' })).toBeNull();
    expect(screen.getByRole('link', { name: 'Back to sign in' })).toHaveAttribute('href', '/login');
    expect(requests).toHaveLength(0);
  });

  it('exchanges the code once, starts the session and opens the workspace', async () => {
    sessionStorage.setItem('vantor.tarnhold.oauth.state', 's');
    const requests = stubApi({ 'POST /auth/oauth/github/callback': () => signedIn });
    renderCallback('/auth/callback#code=c&state=s');
    expect(screen.getByRole('heading', { name: 'Finishing GitHub sign-in' })).toBeInTheDocument();
    expect(await screen.findByText('arrived at /')).toBeInTheDocument();
    expect(requests.map((request) => request.body)).toEqual([{ code: 'c', state: 's' }]);
    expect(authStore.getState()).toMatchObject({
      user,
      accessToken: 'a1',
      isAuthenticated: true,
      status: 'authenticated',
    });
    expect(sessionStorage.getItem('vantor.tarnhold.oauth.state')).toBeNull();
  });

  it('shows a refused exchange with its request id and no retry', async () => {
    stubApi({
      'POST /auth/oauth/github/callback': () =>
        apiFailure(400, 'INVALID_GRANT', 'The authorization code has expired.'),
    });
    renderCallback('/auth/callback?code=c&state=s');
    expect(
      await screen.findByRole('heading', { name: 'The sign-in could not be completed' }),
    ).toBeInTheDocument();
    expect(screen.getByRole('alert')).toHaveTextContent('The authorization code has expired.');
    expect(screen.getByText('request req-400')).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Try the exchange again' })).toBeNull();
  });

  it('offers to try a failed exchange again, and succeeds the second time', async () => {
    let calls = 0;
    stubApi({
      'POST /auth/oauth/github/callback': () =>
        ++calls === 1 ? apiFailure(503, 'UNAVAILABLE', 'Try again shortly.') : signedIn,
    });
    renderCallback('/auth/callback?code=c&state=s');
    await userEvent.click(await screen.findByRole('button', { name: 'Try the exchange again' }));
    expect(await screen.findByText('arrived at /')).toBeInTheDocument();
    expect(calls).toBe(2);
  });
});
