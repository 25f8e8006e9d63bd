import { QueryClient, QueryObserver, type QueryKey } from '@tanstack/react-query';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  INVALIDATION_GATHER_MS,
  INVALIDATION_INTERVAL_MS,
  InvalidationBatcher,
} from './invalidation-batcher';

const list = ['pull-requests', 'list', { per_page: 100 }] as const;
const detail = ['pull-requests', 'detail', 'pr-1'] as const;
const otherDetail = ['pull-requests', 'detail', 'pr-2'] as const;
const checks = ['pull-requests', 'pr-1', 'checks'] as const;
const logs = ['deployments', 'dep-1', 'logs', null] as const;

/**
 * A cache with the given queries shown on screen. Every fetch is recorded with its abort signal
 * and waits until `settle` is called, so a test decides which fetches are still in flight.
 */
function screenShowing(...keys: QueryKey[]) {
  const queryClient = new QueryClient({
    defaultOptions: { queries: { retry: false, staleTime: Infinity } },
  });
  const fetches: { key: string; signal: AbortSignal; settle: () => void }[] = [];
  const stops = keys.map((queryKey) =>
    new QueryObserver(queryClient, {
      queryKey,
      queryFn: ({ signal }) =>
        new Promise<string>((resolve) =>
          fetches.push({ key: JSON.stringify(queryKey), signal, settle: () => resolve('data') }),
        ),
    }).subscribe(() => undefined),
  );
  const batcher = new InvalidationBatcher(queryClient);
  return {
    queryClient,
    batcher,
    fetches,
    /** Answers every fetch in flight and forgets them, so `fetches` then holds only new ones. */
    async settleAll() {
      for (const fetch of fetches.splice(0)) fetch.settle();
      await vi.advanceTimersByTimeAsync(0);
    },
    fetchedKeys: () => fetches.map((fetch) => fetch.key).sort(),
    leave: () => stops.forEach((stop) => stop()),
  };
}

const named = (...keys: QueryKey[]) => keys.map((key) => JSON.stringify(key)).sort();

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  vi.useRealTimers();
});

describe('InvalidationBatcher', () => {
  it('fetches a query once for many events that touch it together', async () => {
    const view = screenShowing(list, detail, otherDetail, logs);
    await view.settleAll();
    const source = view.batcher.open();
    for (let event = 0; event < 500; event += 1) {
      source.invalidate([detail, ['pull-requests']]);
    }
    expect(view.fetches).toEqual([]);
    await vi.advanceTimersByTimeAsync(INVALIDATION_GATHER_MS);
    expect(view.fetchedKeys()).toEqual(named(list, detail, otherDetail));
    expect(view.queryClient.getQueryState(logs)?.isInvalidated).toBe(false);
  });

  it('refreshes each key that different events name, and only those', async () => {
    const view = screenShowing(list, detail, otherDetail, checks, logs);
    await view.settleAll();
    const session = view.batcher.open();
    const screen = view.batcher.open();
    session.invalidate([detail]);
    screen.invalidate([checks]);
    session.invalidate([logs]);
    await vi.advanceTimersByTimeAsync(INVALIDATION_GATHER_MS);
    expect(view.fetchedKeys()).toEqual(named(detail, checks, logs));
  });

  it('marks cached queries that no screen shows as stale without fetching them', async () => {
    const view = screenShowing(list);
    await view.settleAll();
    view.queryClient.setQueryData(detail, 'old');
    view.batcher.open().invalidate([['pull-requests']]);
    await vi.advanceTimersByTimeAsync(INVALIDATION_GATHER_MS);
    expect(view.fetchedKeys()).toEqual(named(list));
    expect(view.queryClient.getQueryState(detail)?.isInvalidated).toBe(true);
  });

  it('fetches a query at most once an interval under a steady stream of events', async () => {
    const view = screenShowing(list);
    await view.settleAll();
    const source = view.batcher.open();
    const fetchedAt: number[] = [];
    // An event every 5 ms for 3.5 s; every fetch is answered at once.
    for (let elapsed = 0; elapsed < 3_500; elapsed += 5) {
      source.invalidate([list]);
      await vi.advanceTimersByTimeAsync(5);
      if (view.fetches.length > 0) {
        fetchedAt.push(elapsed);
        await view.settleAll();
      }
    }
    expect(fetchedAt).toHaveLength(4);
    const gaps = fetchedAt.slice(1).map((at, index) => at - fetchedAt[index]!);
    for (const gap of gaps) expect(gap).toBeGreaterThanOrEqual(INVALIDATION_INTERVAL_MS);
  });

  it('lets a fetch in flight finish, then fetches once more after it', async () => {
    const view = screenShowing(list);
    const first = view.fetches[0]!;
    const source = view.batcher.open();
    for (let event = 0; event < 50; event += 1) source.invalidate([list]);
    await vi.advanceTimersByTimeAsync(INVALIDATION_GATHER_MS);
    expect(first.signal.aborted).toBe(false);
    expect(view.fetches).toEqual([first]);

    // Still running at the next turn: left alone again.
    await vi.advanceTimersByTimeAsync(INVALIDATION_INTERVAL_MS);
    expect(view.fetches).toEqual([first]);
    await view.settleAll();
    await vi.advanceTimersByTimeAsync(INVALIDATION_INTERVAL_MS);
    expect(view.fetchedKeys()).toEqual(named(list));
    await view.settleAll();
    await vi.advanceTimersByTimeAsync(5 * INVALIDATION_INTERVAL_MS);
    expect(view.fetches).toEqual([]);
  });

  it('forgets what a closed source asked for, keeping what another asked for', async () => {
    const view = screenShowing(list, detail, logs);
    await view.settleAll();
    const leaving = view.batcher.open();
    const staying = view.batcher.open();
    leaving.invalidate([list, detail]);
    staying.invalidate([detail]);
    leaving.close();
    leaving.invalidate([logs]);
    await vi.advanceTimersByTimeAsync(INVALIDATION_GATHER_MS);
    expect(view.fetchedKeys()).toEqual(named(detail));
    expect(view.queryClient.getQueryState(list)?.isInvalidated).toBe(false);
  });

  it('drops the follow-up of a fetch in flight when its source closes', async () => {
    const view = screenShowing(list);
    const source = view.batcher.open();
    source.invalidate([list]);
    await vi.advanceTimersByTimeAsync(INVALIDATION_GATHER_MS);
    source.close();
    await view.settleAll();
    await vi.advanceTimersByTimeAsync(5 * INVALIDATION_INTERVAL_MS);
    expect(view.fetches).toEqual([]);
    expect(view.queryClient.getQueryState(list)?.isInvalidated).toBe(false);
  });
});
