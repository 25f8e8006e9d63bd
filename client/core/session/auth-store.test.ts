import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { apiClient } from '../api/api-client';
import { ApiError } from '../api/api-error';
import type { User } from '@vantor/contract';
import { apiFailure, stubApi, type StubAnswer } from '../../test/api-stub';
import { plugIntoApiClient } from './api-wiring';
import { createAuthStore, RESTORE_UNREACHABLE } from './auth-store';
import { sessionStoreVault, type TokenVault } from './token-vault';
import type { SessionTokens } from './session-tokens';

const user: User = {
  id: '8c1f3a52-0d5e-4b7a-9f1e-2a6c4d8e0b13',
  login: 'mara',
  name: 'Mara Quill',
  email: 'mara.quill@brindlecove.dev',
  avatar_url: '',
  role_hint: 'Owner',
  created_at: '2024-01-01T00:00:00Z',
  updated_at: '2024-01-01T00:00:00Z',
};

const signedIn = { status: 200, body: { user, access_token: 'a1', refresh_token: 'r1' } };
const refreshed = { status: 200, body: { access_token: 'a2', refresh_token: 'r2' } };
const refused = apiFailure(401, 'UNAUTHORIZED', 'Your session has expired.');

const stored = () => JSON.parse(localStorage.getItem('vantor.tarnhold.auth') ?? 'null') as unknown;

function storeWith(tokens: SessionTokens | null, vault: TokenVault = sessionStoreVault) {
  if (tokens) {
    localStorage.setItem(
      'vantor.tarnhold.auth',
      JSON.stringify({ state: { user, ...tokens }, version: 0 }),
    );
  }
  const store = createAuthStore(vault);
  plugIntoApiClient(store);
  return store;
}

beforeEach(() => {
  localStorage.clear();
});
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('login', () => {
  it('signs in and keeps the user and both tokens on the device', async () => {
    const requests = stubApi({ 'POST /auth/login': () => signedIn });
    const store = storeWith(null);
    await store.getState().login('mara.quill@brindlecove.dev', 'secret');

    expect(requests[0]?.body).toEqual({ email: 'mara.quill@brindlecove.dev', password: 'secret' });
    expect(store.getState()).toMatchObject({
      user,
      accessToken: 'a1',
      refreshToken: 'r1',
      isAuthenticated: true,
      status: 'authenticated',
      error: null,
    });
    expect(stored()).toEqual({
      state: { user, accessToken: 'a1', refreshToken: 'r1' },
      version: 0,
    });
  });

  it('records a refused sign-in, drops the tokens and passes the failure on without a refresh', async () => {
    const requests = stubApi({
      'POST /auth/login': () => apiFailure(401, 'INVALID_CREDENTIALS', 'Wrong email or password.'),
      'POST /auth/refresh': () => refreshed,
    });
    const store = storeWith({ accessToken: 'old', refreshToken: 'old-r' });

    const failure = await store
      .getState()
      .login('mara.quill@brindlecove.dev', 'nope')
      .catch((error: unknown) => error);

    expect(failure).toBeInstanceOf(ApiError);
    expect(failure).toMatchObject({ status: 401, requestId: 'req-401' });
    expect(store.getState()).toMatchObject({
      status: 'error',
      error: 'Wrong email or password.',
      isAuthenticated: false,
      accessToken: null,
      refreshToken: null,
    });
    expect(requests.map((request) => request.path)).toEqual(['/auth/login']);
  });

  it('refuses a sign-in answer without tokens instead of looking signed in', async () => {
    stubApi({ 'POST /auth/login': () => ({ status: 200, body: { user } }) });
    const store = storeWith(null);
    await expect(store.getState().login('a@b.dev', 'x')).rejects.toBeInstanceOf(ApiError);
    expect(store.getState()).toMatchObject({ isAuthenticated: false, status: 'error' });
  });
});

describe('refresh', () => {
  it('yields nothing and sends nothing without a refresh token', async () => {
    const requests = stubApi({});
    expect(await storeWith(null).getState().refresh()).toBeNull();
    expect(requests).toHaveLength(0);
  });

  it('stores both new tokens and yields the new access token', async () => {
    const requests = stubApi({ 'POST /auth/refresh': () => refreshed });
    const store = storeWith({ accessToken: 'a1', refreshToken: 'r1' });
    expect(await store.getState().refresh()).toBe('a2');
    expect(requests[0]?.body).toEqual({ refresh_token: 'r1' });
    expect(store.getState()).toMatchObject({
      accessToken: 'a2',
      refreshToken: 'r2',
      isAuthenticated: true,
      status: 'authenticated',
    });
  });

  it('yields nothing and changes nothing when the refresh fails', async () => {
    stubApi({ 'POST /auth/refresh': () => refused });
    const store = storeWith({ accessToken: 'a1', refreshToken: 'r1' });
    const before = store.getState();
    expect(await store.getState().refresh()).toBeNull();
    expect(store.getState()).toBe(before);
  });

  it('does not bring back a session that was signed out while the refresh ran', async () => {
    let answer: ((value: StubAnswer) => void) | undefined;
    stubApi({
      'POST /auth/refresh': () => new Promise<StubAnswer>((resolve) => (answer = resolve)),
      'POST /auth/logout': () => ({ status: 204 }),
    });
    const store = storeWith({ accessToken: 'a1', refreshToken: 'r1' });
    const pending = store.getState().refresh();
    await vi.waitFor(() => expect(answer).toBeDefined());
    store.getState().logout();
    answer?.(refreshed);
    expect(await pending).toBeNull();
    expect(store.getState()).toMatchObject({ accessToken: null, isAuthenticated: false });
  });
});

describe('logout', () => {
  it('clears the session at once while the request still carries the old token', () => {
    const requests = stubApi({ 'POST /auth/logout': () => new Promise<never>(() => undefined) });
    const store = storeWith({ accessToken: 'a1', refreshToken: 'r1' });
    store.setState({ isAuthenticated: true, status: 'authenticated' });

    store.getState().logout();

    expect(store.getState()).toMatchObject({
      user: null,
      accessToken: null,
      refreshToken: null,
      isAuthenticated: false,
      status: 'idle',
      error: null,
    });
    expect(requests[0]).toMatchObject({ path: '/auth/logout', authorization: 'Bearer a1' });
    expect(stored()).toEqual({
      state: { user: null, accessToken: null, refreshToken: null },
      version: 0,
    });
  });
});

describe('hydrate', () => {
  it('without a stored token, settles signed out without asking the server', async () => {
    const requests = stubApi({});
    const store = storeWith(null);
    await store.getState().hydrate();
    expect(store.getState()).toMatchObject({ user: null, isAuthenticated: false, status: 'idle' });
    expect(requests).toHaveLength(0);
  });

  it('with a stored token, loads while it asks for the user and then is authenticated', async () => {
    const renamed = { ...user, name: 'Mara Q.' };
    let answer: ((value: StubAnswer) => void) | undefined;
    stubApi({ 'GET /users/me': () => new Promise<StubAnswer>((resolve) => (answer = resolve)) });
    const store = storeWith({ accessToken: 'a1', refreshToken: 'r1' });
    const running = store.getState().hydrate();
    await vi.waitFor(() => expect(answer).toBeDefined());
    expect(store.getState()).toMatchObject({ status: 'loading', isAuthenticated: false });
    answer?.({ status: 200, body: renamed });
    await running;
    expect(store.getState()).toMatchObject({
      user: renamed,
      isAuthenticated: true,
      status: 'authenticated',
      error: null,
    });
  });

  it('restores through a refresh when the stored access token has expired', async () => {
    const requests = stubApi({
      'GET /users/me': ({ authorization }) =>
        authorization === 'Bearer a2' ? { status: 200, body: user } : refused,
      'POST /auth/refresh': () => refreshed,
    });
    const store = storeWith({ accessToken: 'a1', refreshToken: 'r1' });
    await store.getState().hydrate();
    expect(store.getState()).toMatchObject({ isAuthenticated: true, accessToken: 'a2' });
    expect(requests.map((request) => request.path)).toEqual([
      '/users/me',
      '/auth/refresh',
      '/users/me',
    ]);
  });

  it('voids the stored session when the server refuses it and the refresh too', async () => {
    stubApi({ 'GET /users/me': () => refused, 'POST /auth/refresh': () => refused });
    const store = storeWith({ accessToken: 'a1', refreshToken: 'r1' });
    await store.getState().hydrate();
    expect(store.getState()).toMatchObject({
      user: null,
      accessToken: null,
      refreshToken: null,
      isAuthenticated: false,
      status: 'idle',
      error: null,
    });
    expect(stored()).toMatchObject({ state: { accessToken: null, refreshToken: null } });
  });

  it('keeps the stored session when the server cannot be reached', async () => {
    stubApi({ 'GET /users/me': () => new TypeError('Failed to fetch') });
    const store = storeWith({ accessToken: 'a1', refreshToken: 'r1' });
    await store.getState().hydrate();
    expect(store.getState()).toMatchObject({
      user,
      accessToken: 'a1',
      refreshToken: 'r1',
      isAuthenticated: false,
      status: 'error',
    });
    expect(store.getState().error).toMatch(/^Could not reach the Vantor Tarnhold API at /);
    expect(stored()).toMatchObject({ state: { accessToken: 'a1', refreshToken: 'r1' } });
  });

  it('keeps the stored session when the user in the answer is unreadable', async () => {
    stubApi({ 'GET /users/me': () => ({ status: 200, body: 'surprise' }) });
    const store = storeWith({ accessToken: 'a1', refreshToken: 'r1' });
    await store.getState().hydrate();
    expect(store.getState()).toMatchObject({ accessToken: 'a1', status: 'error' });
    expect(store.getState().error).not.toBe(RESTORE_UNREACHABLE);
  });
});

describe('the API client wiring', () => {
  it('ends a refused session but keeps the user and the last error', async () => {
    stubApi({
      'GET /organizations': () => refused,
      'POST /auth/refresh': () => refused,
    });
    const store = storeWith({ accessToken: 'a1', refreshToken: 'r1' });
    store.setState({ isAuthenticated: true, status: 'authenticated', error: 'earlier' });

    await expect(apiClient.get('/organizations')).rejects.toMatchObject({ status: 401 });

    expect(store.getState()).toMatchObject({
      user,
      error: 'earlier',
      accessToken: null,
      refreshToken: null,
      isAuthenticated: false,
      status: 'idle',
    });
  });

  it('leaves a session that is not yet confirmed to the restore', async () => {
    stubApi({ 'GET /organizations': () => refused, 'POST /auth/refresh': () => refused });
    const store = storeWith({ accessToken: 'a1', refreshToken: 'r1' });
    await expect(apiClient.get('/organizations')).rejects.toMatchObject({ status: 401 });
    expect(store.getState()).toMatchObject({ accessToken: 'a1', refreshToken: 'r1' });
  });
});

describe('with a credential store', () => {
  function fakeVault(initial: SessionTokens | null) {
    const saved: (SessionTokens | null)[] = [];
    const vault: TokenVault = {
      keepsTokensInSessionStore: false,
      load: () => Promise.resolve(initial),
      save: (tokens) => {
        saved.push(tokens);
        return Promise.resolve();
      },
      remembersSession: () => true,
    };
    return { vault, saved };
  }

  it('keeps the user alone in local storage and the tokens in the vault', async () => {
    stubApi({ 'POST /auth/login': () => signedIn, 'POST /auth/logout': () => ({ status: 204 }) });
    const { vault, saved } = fakeVault(null);
    const store = storeWith(null, vault);

    await store.getState().login('mara.quill@brindlecove.dev', 'secret');
    expect(stored()).toEqual({ state: { user }, version: 0 });
    expect(saved).toEqual([{ accessToken: 'a1', refreshToken: 'r1' }]);

    store.getState().logout();
    expect(saved.at(-1)).toBeNull();
  });

  it('ignores tokens that an older client left in local storage', () => {
    const store = storeWith(
      { accessToken: 'leaked', refreshToken: 'leaked' },
      fakeVault(null).vault,
    );
    expect(store.getState()).toMatchObject({ user, accessToken: null, refreshToken: null });
  });

  it('restores from the vault before deciding, without writing the tokens back', async () => {
    const requests = stubApi({ 'GET /users/me': () => ({ status: 200, body: user }) });
    const { vault, saved } = fakeVault({ accessToken: 'v1', refreshToken: 'vr1' });
    const store = storeWith(null, vault);
    await store.getState().hydrate();
    expect(requests[0]?.authorization).toBe('Bearer v1');
    expect(store.getState()).toMatchObject({ isAuthenticated: true, accessToken: 'v1' });
    expect(saved).toEqual([]);
  });
});
