import type { QueryClient } from '@tanstack/react-query';
import { act, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { Route, Routes, useLocation } from 'react-router';
import { notificationStore } from '../../core/notifications';
import { queryKeys } from '../../core/query';
import type { Notification } from '@vantor/contract';
import { uiStore } from '../../core/stores';
import { ToastProvider } from '../../core/toast';
import { apiFailure, stubApi, type StubHandler } from '../../test/api-stub';
import { installDomStandIns } from '../../test/dom-stand-ins';
import { notification } from '../../test/realtime-fixtures';
import { createTestQueryClient, renderWithProviders } from '../../test/render-with-providers';
import { noteIds, openPanel, startFreshIds } from './fresh-notifications';
import { NotificationBell } from './notification-bell';
import { Toaster } from './toaster';

const page = (items: Notification[]) => ({
  status: 200,
  body: { items, total: items.length, page: 1, has_more: false },
});

function Location() {
  return <output aria-label="Location">{useLocation().pathname}</output>;
}

/**
 * The bell with a panel that finds `stored` both in the store and, fresh, in the cache (so that
 * opening it fetches nothing); without `stored` the panel fetches `server`.
 */
function renderBell({
  stored,
  server = [],
  routes = {},
  queryClient = createTestQueryClient(),
}: {
  stored?: Notification[];
  server?: Notification[];
  routes?: Record<string, StubHandler>;
  queryClient?: QueryClient;
} = {}) {
  if (stored) {
    store().setItems(stored);
    queryClient.setQueryData(queryKeys.notifications.list({ per_page: 50 }), page(stored).body);
  }
  const requests = stubApi({
    'GET /notifications': () => page(server),
    'POST /notifications/read-all': () => ({ status: 204 }),
    ...routes,
  });
  const view = renderWithProviders(
    <ToastProvider>
      <NotificationBell shortcut="Ctrl+Shift+N" />
      <Routes>
        <Route path="*" element={<Location />} />
      </Routes>
      <Toaster />
    </ToastProvider>,
    { queryClient },
  );
  return { ...view, requests };
}

const bell = () => screen.getByRole('button', { name: /^Notifications, / });
const panel = () => screen.getByRole('dialog', { name: 'Notifications' });
const location = () => screen.getByRole('status', { name: 'Location' }).textContent;
const rowsOf = (section: string) =>
  within(within(panel()).getByRole('region', { name: section })).getAllByRole('button', {
    name: /^Review requested: /,
  });

const store = () => notificationStore.getState();

beforeAll(installDomStandIns);

beforeEach(() => {
  store().clear();
  uiStore.getState().setNotificationsOpen(false);
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe('the bell', () => {
  it('counts the unread: "9+" on the badge past nine, "{n} new" in the panel', async () => {
    const unread = Array.from({ length: 12 }, () => notification());
    renderBell({ stored: [...unread, notification({ read: true })] });
    expect(bell()).toHaveAccessibleName('Notifications, 12 unread');
    expect(within(bell()).getByText('9+')).toBeInTheDocument();

    await userEvent.click(bell());
    expect(within(panel()).getByText('12 new')).toBeInTheDocument();
    expect(rowsOf('Unread')).toHaveLength(12);
    expect(within(panel()).getByRole('region', { name: 'Earlier' })).toHaveTextContent('1');
  });

  it('says nothing is unread, hides the badge and disables "Mark all read"', async () => {
    renderBell({ stored: [notification({ read: true })] });
    expect(bell()).toHaveAccessibleName('Notifications, nothing unread');
    expect(within(bell()).getByText('0')).not.toBeVisible();
    await userEvent.click(bell());
    expect(within(panel()).getByRole('button', { name: 'Mark all read' })).toBeDisabled();
    expect(within(panel()).queryByRole('region', { name: 'Unread' })).toBeNull();
  });

  it('is operable from the keyboard: opens with Enter, reaches the rows, closes with Escape', async () => {
    const user = userEvent.setup();
    const { requests } = renderBell({ stored: [notification({ link: null })] });
    await user.tab();
    expect(bell()).toHaveFocus();
    await user.keyboard('{Enter}');
    expect(uiStore.getState().notificationsOpen).toBe(true);
    const row = rowsOf('Unread')[0];
    for (let step = 0; step < 5 && document.activeElement !== row; step += 1) await user.tab();
    expect(row).toHaveFocus();
    await user.keyboard('{Enter}');
    await waitFor(() => expect(requests.some((r) => r.method === 'POST')).toBe(true));
    await user.keyboard('{Escape}');
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(uiStore.getState().notificationsOpen).toBe(false);
    expect(bell()).toHaveFocus();
  });
});

describe('the panel body', () => {
  it('shows the loading list while the first request runs and nothing is stored', async () => {
    renderBell({ routes: { 'GET /notifications': () => new Promise(() => undefined) } });
    await userEvent.click(bell());
    expect(within(panel()).getByRole('status')).toHaveTextContent('Loading notifications');
  });

  it('shows "Notifications unavailable" with a retry that loads the list', async () => {
    let fail = true;
    const server = [notification({ title: 'Back again' })];
    renderBell({
      routes: {
        'GET /notifications': () =>
          fail ? apiFailure(500, 'INTERNAL_ERROR', 'The server broke.') : page(server),
      },
    });
    await userEvent.click(bell());
    const alert = await within(panel()).findByRole('alert');
    expect(alert).toHaveTextContent('Notifications unavailable');
    expect(alert).toHaveTextContent('The server broke.');
    fail = false;
    await userEvent.click(within(alert).getByRole('button', { name: 'Retry' }));
    expect(
      await within(panel()).findByRole('button', { name: 'Review requested: Back again' }),
    ).toBeInTheDocument();
    expect(store().items).toEqual(server);
  });

  it('says all is caught up when the list is empty', async () => {
    renderBell();
    await userEvent.click(bell());
    expect(await within(panel()).findByText('You are all caught up')).toBeInTheDocument();
    expect(
      within(panel()).getByText('Review requests, CI results and deployments will land here.'),
    ).toBeInTheDocument();
  });

  it('keeps what the store learnt since the cached list, and takes the next fetched one', async () => {
    const loaded = notification({ title: 'Loaded' });
    const live = notification({ title: 'Arrived live' });
    const queryClient = createTestQueryClient();
    const { requests } = renderBell({ stored: [loaded], server: [live, loaded], queryClient });
    store().push(live);

    await userEvent.click(bell());
    expect(rowsOf('Unread').map((row) => row.textContent)).toEqual([
      expect.stringContaining('Arrived live'),
      expect.stringContaining('Loaded'),
    ]);
    expect(requests).toHaveLength(0);

    store().markRead(live.id); // a local mark that the server never heard of
    await act(() => queryClient.invalidateQueries({ queryKey: queryKeys.notifications.all }));
    await waitFor(() => expect(store().unreadCount).toBe(2));
  });
});

describe('reading notifications', () => {
  it('a notification without a link is marked read when chosen, and the panel stays open', async () => {
    const quiet = notification({ title: 'Quiet', link: null });
    const { requests } = renderBell({
      stored: [quiet],
      server: [{ ...quiet, read: true }],
      routes: { [`POST /notifications/${quiet.id}/read`]: () => ({ status: 204 }) },
    });
    await userEvent.click(bell());
    expect(within(panel()).getByText(/no linked screen/)).toBeInTheDocument();
    await userEvent.click(within(panel()).getByRole('button', { name: 'Review requested: Quiet' }));

    expect(store().unreadCount).toBe(0);
    expect(within(panel()).getByRole('region', { name: 'Earlier' })).toBeInTheDocument();
    expect(panel()).toBeInTheDocument();
    expect(location()).toBe('/');
    await waitFor(() =>
      expect(requests.map((r) => `${r.method} ${r.path}`)).toContain(
        `POST /notifications/${quiet.id}/read`,
      ),
    );
  });

  it('a notification with a link opens its route and closes the panel', async () => {
    const linked = notification({ title: 'Linked', link: '/pull-requests/42' });
    renderBell({ stored: [linked] });
    await userEvent.click(bell());
    await userEvent.click(
      within(panel()).getByRole('button', { name: 'Review requested: Linked' }),
    );
    expect(location()).toBe('/pull-requests/42');
    expect(uiStore.getState().notificationsOpen).toBe(false);
    expect(store().unreadCount).toBe(0);
  });

  it('"Mark as read" marks one without opening it; a failure of that request stays silent', async () => {
    const linked = notification({ title: 'Linked' });
    const { requests } = renderBell({
      stored: [linked, notification()],
      routes: { [`POST /notifications/${linked.id}/read`]: () => new Error('offline') },
    });
    await userEvent.click(bell());
    await userEvent.click(within(panel()).getByRole('button', { name: 'Mark "Linked" as read' }));
    expect(store().unreadCount).toBe(1);
    expect(location()).toBe('/');
    expect(panel()).toBeInTheDocument();
    await waitFor(() => expect(requests.some((r) => r.method === 'POST')).toBe(true));
    await act(() => new Promise((resolve) => setTimeout(resolve, 50)));
    const toasts = screen.getByRole('region', { name: 'Messages (F8)' });
    expect(within(toasts).queryAllByRole('listitem')).toEqual([]);
  });

  it('"Mark all read" reads everything at once and says so when the request fails', async () => {
    renderBell({
      stored: [notification(), notification()],
      routes: {
        'POST /notifications/read-all': () => apiFailure(503, 'UNAVAILABLE', 'Try again soon.'),
      },
    });
    await userEvent.click(bell());
    await userEvent.click(within(panel()).getByRole('button', { name: 'Mark all read' }));
    expect(store().unreadCount).toBe(0);
    const toasts = screen.getByRole('region', { name: 'Messages (F8)' });
    expect(
      await within(toasts).findByText('Could not mark everything as read'),
    ).toBeInTheDocument();
    expect(within(toasts).getByText('Try again soon.')).toBeInTheDocument();
  });

  it('the footer opens the activity feed and the notification settings', async () => {
    renderBell();
    await userEvent.click(bell());
    await userEvent.click(within(panel()).getByRole('button', { name: 'View all activity' }));
    expect(location()).toBe('/activity');
    expect(screen.queryByRole('dialog')).toBeNull();
    await userEvent.click(bell());
    await userEvent.click(within(panel()).getByRole('button', { name: 'Settings' }));
    expect(location()).toBe('/settings/notifications');
  });
});

describe('new arrivals', () => {
  const highlightedTitles = () =>
    rowsOf('Unread')
      .filter((row) => row.closest('[data-highlighted]'))
      .map((row) => row.getAttribute('aria-label'));

  it('highlights for 6 s exactly those that came while the panel was closed', async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime.bind(vi) });
    renderBell({ stored: [notification({ title: 'Old' })] });
    expect(bell().querySelector('[data-pulsing]')).toBeNull();
    act(() => {
      store().push(notification({ title: 'First' }));
      store().push(notification({ title: 'Second' }));
    });
    expect(bell().querySelector('[data-pulsing]')).not.toBeNull();

    await user.click(bell());
    expect(highlightedTitles()).toEqual(['Review requested: Second', 'Review requested: First']);
    expect(bell().querySelector('[data-pulsing]')).toBeNull();

    act(() => store().push(notification({ title: 'While open' })));
    expect(highlightedTitles()).toHaveLength(2);

    act(() => {
      vi.advanceTimersByTime(6_000);
    });
    expect(highlightedTitles()).toEqual([]);
  });

  it('the first load of the list is not new to the user', async () => {
    const loaded = [notification(), notification()];
    const queryClient = createTestQueryClient();
    renderBell({ queryClient });
    act(() => {
      queryClient.setQueryData(queryKeys.notifications.list({ per_page: 50 }), page(loaded).body);
      store().setItems(loaded);
    });
    expect(bell().querySelector('[data-pulsing]')).toBeNull();
    await userEvent.click(bell());
    expect(highlightedTitles()).toEqual([]);
  });
});

describe('fresh ids', () => {
  it('takes the ids of its first look as seen, and only later gains as fresh while closed', () => {
    let state = startFreshIds(['a']);
    state = noteIds(state, ['a', 'b'], { panelOpen: false, firstLoad: false });
    state = noteIds(state, ['a', 'b', 'c'], { panelOpen: true, firstLoad: false });
    state = noteIds(state, ['a', 'b', 'c', 'd'], { panelOpen: false, firstLoad: true });
    expect([...state.pending]).toEqual(['b']);
    state = openPanel(state);
    expect([...state.highlighted]).toEqual(['b']);
    expect(state.pending.size).toBe(0);
    expect(openPanel(state)).toBe(state);
  });
});
