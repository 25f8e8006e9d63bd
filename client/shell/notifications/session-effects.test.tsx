import { act, screen, waitFor, within } from '@testing-library/react';
import { StrictMode } from 'react';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { notificationStore } from '../../core/notifications';
import { INVALIDATION_GATHER_MS, queryKeys } from '../../core/query';
import { realtimeClient } from '../../core/realtime';
import type { Notification } from '@vantor/contract';
import { authStore } from '../../core/session';
import { ToastProvider } from '../../core/toast';
import { stubApi, type StubAnswer } from '../../test/api-stub';
import { installDomStandIns } from '../../test/dom-stand-ins';
import { FakeWebSocket } from '../../test/fake-web-socket';
import { notification, sampleEvents, user } from '../../test/realtime-fixtures';
import { createTestQueryClient, renderWithProviders } from '../../test/render-with-providers';
import { SessionEffects } from './session-effects';
import { Toaster } from './toaster';

const page = (items: Notification[]): StubAnswer => ({
  status: 200,
  body: { items, total: items.length, page: 1, has_more: false },
});

const signIn = (accessToken: string) =>
  act(() => {
    authStore.setState({
      user,
      accessToken,
      refreshToken: 'refresh',
      isAuthenticated: true,
      status: 'authenticated',
    });
  });

const signOut = () =>
  act(() => {
    authStore.setState({
      user: null,
      accessToken: null,
      refreshToken: null,
      isAuthenticated: false,
      status: 'idle',
    });
  });

function renderEffects(listAnswer: () => StubAnswer | Promise<StubAnswer> = () => page([])) {
  const queryClient = createTestQueryClient();
  const requests = stubApi({
    'GET /users/me': () => ({ status: 200, body: user }),
    'GET /notifications': listAnswer,
    'POST /auth/logout': () => ({ status: 204 }),
  });
  const view = renderWithProviders(
    <StrictMode>
      <ToastProvider>
        <SessionEffects />
        <Toaster />
      </ToastProvider>
    </StrictMode>,
    { queryClient },
  );
  const listRequests = () =>
    requests.filter((request) => request.path.startsWith('/notifications'));
  return { ...view, queryClient, requests, listRequests };
}

beforeAll(installDomStandIns);

beforeEach(() => {
  FakeWebSocket.reset();
  vi.stubGlobal('WebSocket', FakeWebSocket);
  notificationStore.getState().clear();
  signOut();
});

afterEach(() => {
  vi.unstubAllGlobals();
  localStorage.clear();
});

describe('SessionEffects', () => {
  it('keeps the channel idle and the list empty while there is no token', () => {
    renderEffects();
    expect(realtimeClient.getStatus()).toBe('idle');
    expect(FakeWebSocket.sockets).toEqual([]);
  });

  it('with a token: connects with it, loads the list, and applies the events it receives', async () => {
    const loaded = [notification({ title: 'Loaded' })];
    const { queryClient, listRequests } = renderEffects(() => page(loaded));
    const logs = queryKeys.deployments.logs(sampleEvents['deployment.log'].payload.deployment_id);
    queryClient.setQueryData(logs, []);
    signIn('token-1');

    const socket = FakeWebSocket.latest();
    expect(socket.url).toMatch(/\/ws\?token=token-1$/);
    await waitFor(() => expect(notificationStore.getState().items).toEqual(loaded));
    expect(listRequests()[0]?.authorization).toBe('Bearer token-1');

    act(() => socket.open());
    expect(realtimeClient.getStatus()).toBe('open');
    act(() => socket.receive(JSON.stringify(sampleEvents['deployment.log'])));
    await waitFor(() => expect(queryClient.getQueryState(logs)?.isInvalidated).toBe(true));

    const failed = notification({
      kind: 'deployment_failed',
      title: 'Deploy failed',
      body: 'orbisco',
    });
    act(() =>
      socket.receive(
        JSON.stringify({ event: 'notification.created', payload: failed, ts: failed.created_at }),
      ),
    );
    expect(notificationStore.getState().items.map((item) => item.title)).toEqual([
      'Deploy failed',
      'Loaded',
    ]);
    const toasts = screen.getByRole('region', { name: 'Messages (F8)' });
    expect(within(toasts).getByRole('listitem')).toHaveTextContent('Deploy failedorbisco');
  });

  it('reconnects with a new token without loading the list again, and stops at sign-out', async () => {
    const { queryClient, listRequests } = renderEffects(() => page([notification()]));
    signIn('token-1');
    const first = FakeWebSocket.latest();
    act(() => first.open());
    await waitFor(() => expect(notificationStore.getState().loaded).toBe(true));

    signIn('token-2');
    expect(first.closeCalls).toBe(1);
    expect(FakeWebSocket.latest().url).toMatch(/\?token=token-2$/);
    // The first socket's late close must not disturb the second.
    act(() => first.drop());
    expect(realtimeClient.getStatus()).toBe('connecting');
    expect(listRequests()).toHaveLength(1);

    signOut();
    expect(realtimeClient.getStatus()).toBe('idle');
    expect(notificationStore.getState()).toMatchObject({ items: [], loaded: false });
    expect(
      queryClient.getQueryData(queryKeys.notifications.list({ per_page: 50 })),
    ).toBeUndefined();
  });

  it('refreshes nothing for events that arrived just before sign-out', async () => {
    const { queryClient } = renderEffects();
    const logs = queryKeys.deployments.logs(sampleEvents['deployment.log'].payload.deployment_id);
    queryClient.setQueryData(logs, []);
    signIn('token-1');
    const socket = FakeWebSocket.latest();
    act(() => socket.open());
    act(() => socket.receive(JSON.stringify(sampleEvents['deployment.log'])));
    signOut();
    await act(() => new Promise((resolve) => setTimeout(resolve, 10 * INVALIDATION_GATHER_MS)));
    expect(queryClient.getQueryState(logs)?.isInvalidated).toBe(false);
  });

  it('drops a list that arrives after the session ended', async () => {
    let answer: (value: StubAnswer) => void = () => undefined;
    const { listRequests } = renderEffects(
      () => new Promise<StubAnswer>((resolve) => (answer = resolve)),
    );
    signIn('token-1');
    await waitFor(() => expect(listRequests()).toHaveLength(1));
    signOut();
    await act(async () => {
      answer(page([notification()]));
      await new Promise((resolve) => setTimeout(resolve, 20));
    });
    expect(notificationStore.getState()).toMatchObject({ items: [], loaded: false });
  });

  it('ignores a failed load: the list stays empty for the panel to retry', async () => {
    const { listRequests } = renderEffects(() => new Error('offline'));
    signIn('token-1');
    await waitFor(() => expect(listRequests()).toHaveLength(1));
    await act(() => new Promise((resolve) => setTimeout(resolve, 20)));
    expect(notificationStore.getState()).toMatchObject({ items: [], loaded: false });
  });
});
