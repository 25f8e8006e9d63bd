import { act, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { realtimeClient } from '../../../core/realtime';
import type { ActivityEvent } from '@vantor/contract';
import { workspaceStore } from '../../../core/workspace';
import { apiFailure, stubApi, type StubAnswer, type StubRequest } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { FakeWebSocket } from '../../../test/fake-web-socket';
import { activity as baseActivity, ids } from '../../../test/realtime-fixtures';
import { renderWithProviders } from '../../../test/render-with-providers';
import { ActivityPage } from './activity-page';
import { ARRIVAL_MARK_MS } from './use-arrival-marks';

const HOUR = 3_600_000;

function event(n: number, hoursAgo: number, changes: Partial<ActivityEvent> = {}): ActivityEvent {
  return {
    ...baseActivity,
    id: `3d0f0c7e-0000-4000-8000-${String(n).padStart(12, '0')}`,
    title: `Event ${n}`,
    created_at: new Date(Date.now() - hoursAgo * HOUR).toISOString(),
    ...changes,
  };
}

const page = (items: readonly ActivityEvent[], number = 1, hasMore = false): StubAnswer => ({
  status: 200,
  body: { items, total: 120, page: number, has_more: hasMore },
});

const feedRequests = (seen: StubRequest[]) =>
  seen.filter((request) => request.path.startsWith('/activities'));

function deliver(socket: FakeWebSocket, activity: ActivityEvent) {
  act(() =>
    socket.receive(
      JSON.stringify({ event: 'activity.created', payload: activity, ts: activity.created_at }),
    ),
  );
}

// Selects and a virtual list are slow to drive in the test document on a busy machine.
describe('ActivityPage', { timeout: 30_000 }, () => {
  beforeEach(() => {
    installDomStandIns();
    // The select brings its chosen option into view, which the test document cannot do.
    if (!('scrollIntoView' in Element.prototype)) {
      Object.assign(Element.prototype, { scrollIntoView: () => undefined });
    }
    vi.spyOn(Element.prototype, 'clientHeight', 'get').mockReturnValue(600);
    vi.spyOn(Element.prototype, 'clientWidth', 'get').mockReturnValue(900);
  });
  afterEach(() => {
    realtimeClient.stop();
    workspaceStore.setState({ organizationId: null });
    vi.useRealTimers();
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
  });

  it('marks live events for a moment and shows one that is fetched later only once', async () => {
    FakeWebSocket.reset();
    vi.stubGlobal('WebSocket', FakeWebSocket);
    realtimeClient.start();
    const socket = FakeWebSocket.latest();
    socket.open();
    workspaceStore.setState({ organizationId: ids.organization });
    const live = event(9, 0, { title: 'Live push' });
    let fetched: ActivityEvent[] = [event(1, 1), event(2, 2)];
    stubApi({ 'GET /activities': () => page(fetched) });
    renderWithProviders(<ActivityPage />);

    const feed = await screen.findByRole('list', { name: 'Activity feed' });
    expect(within(feed).queryByRole('img', { name: 'Just arrived' })).not.toBeInTheDocument();
    expect(screen.getByLabelText('Live — new events appear as they happen')).toBeInTheDocument();

    vi.useFakeTimers({ shouldAdvanceTime: true });
    deliver(socket, live);
    deliver(socket, live);
    const row = within(feed).getByText('Live push').closest('a');
    expect(row).not.toBeNull();
    expect(within(row!).getByRole('img', { name: 'Just arrived' })).toBeInTheDocument();
    expect(within(feed).getAllByText('Live push')).toHaveLength(1);
    expect(screen.getByText('3 events shown')).toBeInTheDocument();
    act(() => {
      vi.advanceTimersByTime(ARRIVAL_MARK_MS);
    });
    expect(within(feed).queryByRole('img', { name: 'Just arrived' })).not.toBeInTheDocument();
    vi.useRealTimers();

    fetched = [{ ...live, title: 'Fetched push' }, ...fetched];
    await userEvent.click(screen.getByRole('button', { name: 'Refresh' }));
    expect(await within(feed).findByText('Fetched push')).toBeInTheDocument();
    expect(within(feed).queryByText('Live push')).not.toBeInTheDocument();
    expect(screen.getByText('3 events shown')).toBeInTheDocument();
  });

  it('shows a failed first page with Retry, and keeps the rows when a later page fails', async () => {
    let firstFails = true;
    const seen = stubApi({
      'GET /activities': (request) => {
        if (request.path.includes('page=2')) return apiFailure(500, 'INTERNAL_ERROR', 'Broken');
        if (firstFails) return apiFailure(503, 'UNAVAILABLE', 'Feed unavailable.');
        return page([event(1, 1), event(2, 2), event(3, 3)], 1, true);
      },
    });
    renderWithProviders(<ActivityPage />);

    const alert = await screen.findByRole('alert');
    expect(alert).toHaveTextContent('The activity feed could not be loaded');
    expect(alert).toHaveTextContent('Feed unavailable.');
    firstFails = false;
    await userEvent.click(within(alert).getByRole('button', { name: 'Retry' }));

    // Three entries under one day all sit near the end, so the next page is asked for at once.
    const feed = await screen.findByRole('list', { name: 'Activity feed' });
    await waitFor(() =>
      expect(feedRequests(seen).filter((r) => r.path.includes('page=2'))).toHaveLength(1),
    );
    await waitFor(() => expect(screen.queryByText('Loading earlier events…')).toBeNull());
    expect(within(feed).getByText('Event 3')).toBeInTheDocument();
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
  });

  it('filters by date range without asking again, and asks again for another kind', async () => {
    const seen = stubApi({
      'GET /activities': (request) =>
        request.path.includes('kind=')
          ? page([])
          : page([event(1, 1, { title: 'Fresh' }), event(2, 25, { title: 'Day old' })]),
    });
    const user = userEvent.setup();
    renderWithProviders(<ActivityPage />);
    const feed = await screen.findByRole('list', { name: 'Activity feed' });
    expect(within(feed).getByText('Day old')).toBeInTheDocument();
    const before = feedRequests(seen).length;

    await user.click(screen.getByRole('combobox', { name: 'Date range' }));
    await user.click(await screen.findByRole('option', { name: 'Last 24 hours' }));
    expect(within(feed).queryByText('Day old')).not.toBeInTheDocument();
    expect(within(feed).getByText('Fresh')).toBeInTheDocument();
    await user.click(screen.getByRole('combobox', { name: 'Date range' }));
    await user.click(await screen.findByRole('option', { name: 'Any time' }));
    expect(within(feed).getByText('Day old')).toBeInTheDocument();
    expect(feedRequests(seen)).toHaveLength(before);

    await user.click(screen.getByRole('combobox', { name: 'Kind' }));
    await user.click(await screen.findByRole('option', { name: 'CI checks' }));
    expect(await screen.findByText('No events match these filters')).toBeInTheDocument();
    expect(feedRequests(seen).at(-1)?.path).toContain(
      `kind=${encodeURIComponent('ci_started,ci_passed,ci_failed')}`,
    );
    await user.click(screen.getByRole('button', { name: 'Clear filters' }));
    expect(await screen.findByText('Day old')).toBeInTheDocument();
  });
});
