import { QueryClientProvider } from '@tanstack/react-query';
import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { queryKeys } from '../../../../core/query';
import type { DeploymentLogLine } from '@vantor/contract';
import { realtimeClient } from '../../../../core/realtime';
import { stubApi, type StubRequest } from '../../../../test/api-stub';
import { FakeWebSocket } from '../../../../test/fake-web-socket';
import { createTestQueryClient } from '../../../../test/render-with-providers';
import { logLine, nextId } from '../../../../test/deployment-fixtures';
import { useDeploymentLogSource } from './get-deployment-logs';

const runId = nextId();
let second = 0;
/** A line of the run, one second after the one made before it. */
const line = (message: string): DeploymentLogLine => {
  second += 1;
  const time = `2025-03-04T12:${String(Math.floor(second / 60)).padStart(2, '0')}:${String(second % 60).padStart(2, '0')}Z`;
  return logLine({ deployment_id: runId, message, timestamp: time });
};

describe('useDeploymentLogSource', () => {
  /** What the server holds for the run; each fetch answers all of it. */
  let server: DeploymentLogLine[];
  let requests: StubRequest[];
  const fetches = () => requests.filter((request) => request.path === `/deployments/${runId}/logs`);

  beforeEach(() => {
    server = [];
    FakeWebSocket.reset();
    vi.stubGlobal('WebSocket', FakeWebSocket);
    requests = stubApi({
      [`GET /deployments/${runId}/logs`]: () => ({ status: 200, body: [...server] }),
    });
    realtimeClient.start();
    FakeWebSocket.latest().open();
  });
  afterEach(() => {
    realtimeClient.stop();
    vi.unstubAllGlobals();
  });

  function mount(live = true) {
    const queryClient = createTestQueryClient();
    const wrapper = ({ children }: { children: ReactNode }) => (
      <QueryClientProvider client={queryClient}>{children}</QueryClientProvider>
    );
    let renders = 0;
    const hook = renderHook(
      ({ live }: { live: boolean }) => {
        renders += 1;
        return useDeploymentLogSource(runId, { enabled: true, live });
      },
      { wrapper, initialProps: { live } },
    );
    const messages = () => hook.result.current.lines.map((shown) => shown.message);
    return { ...hook, queryClient, messages, renders: () => renders };
  }

  /** The server writes a line and sends it on the stream, with the refresh every event asks for. */
  function write(view: ReturnType<typeof mount>, message: string, { send = true } = {}) {
    const written = line(message);
    server.push(written);
    if (!send) return;
    act(() => {
      FakeWebSocket.latest().receive(
        JSON.stringify({ event: 'deployment.log', payload: written, ts: written.timestamp }),
      );
      void view.queryClient.invalidateQueries({ queryKey: queryKeys.deployments.logs(runId) });
    });
  }

  it('grows a live log from the stream, fetching it whole only to catch up once', async () => {
    server.push(line('one'));
    const view = mount();
    await waitFor(() => expect(view.messages()).toEqual(['one']));
    expect(view.result.current.streaming).toBe(true);

    // Written after the first fetch was answered, before the subscription took: only a fetch
    // made once the stream is known to flow can bring it.
    write(view, 'two', { send: false });
    write(view, 'three');
    await waitFor(() => expect(view.messages()).toEqual(['one', 'two', 'three']));
    const afterCatchingUp = fetches().length;

    for (const message of ['four', 'five', 'six', 'seven']) write(view, message);
    await waitFor(() =>
      expect(view.messages()).toEqual(['one', 'two', 'three', 'four', 'five', 'six', 'seven']),
    );
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(fetches()).toHaveLength(afterCatchingUp);
  });

  it('takes a burst of streamed lines in with one render', async () => {
    server.push(line('one'));
    const view = mount();
    await waitFor(() => expect(view.messages()).toEqual(['one']));
    write(view, 'two');
    await waitFor(() => expect(view.messages()).toEqual(['one', 'two']));
    const before = view.renders();
    const burst = Array.from({ length: 200 }, (_, i) => `burst ${i}`);
    act(() => {
      for (const message of burst) {
        const written = line(message);
        server.push(written);
        FakeWebSocket.latest().receive(
          JSON.stringify({ event: 'deployment.log', payload: written, ts: written.timestamp }),
        );
      }
    });
    await waitFor(() => expect(view.messages()).toHaveLength(202));
    expect(view.messages().slice(2)).toEqual(burst);
    // One render takes the whole burst in; one per line would be 200.
    expect(view.renders() - before).toBeLessThanOrEqual(2);
  });

  it('fetches what the stream missed while the channel was down', async () => {
    server.push(line('one'));
    const view = mount();
    await waitFor(() => expect(view.messages()).toEqual(['one']));
    write(view, 'two');
    await waitFor(() => expect(view.messages()).toEqual(['one', 'two']));

    act(() => FakeWebSocket.latest().drop());
    expect(view.result.current.streaming).toBe(false);
    write(view, 'lost while down', { send: false });
    const before = fetches().length;
    await waitFor(() => expect(FakeWebSocket.sockets).toHaveLength(2), { timeout: 3_000 });
    act(() => FakeWebSocket.latest().open());

    await waitFor(() => expect(view.messages()).toEqual(['one', 'two', 'lost while down']));
    expect(fetches().length).toBeGreaterThan(before);
    write(view, 'after');
    await waitFor(() =>
      expect(view.messages()).toEqual(['one', 'two', 'lost while down', 'after']),
    );
  });

  it('fetches the whole log once more when the run stops being live', async () => {
    const view = mount();
    await waitFor(() => expect(view.result.current.pending).toBe(false));
    write(view, 'one');
    await waitFor(() => expect(view.messages()).toEqual(['one']));
    // The last lines may never have reached the stream.
    write(view, 'Deployment finished', { send: false });
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(view.messages()).toEqual(['one']);

    view.rerender({ live: false });
    await waitFor(() => expect(view.messages()).toEqual(['one', 'Deployment finished']));
    expect(view.result.current.streaming).toBe(false);
  });

  it('refreshes a finished run on request, as any query', async () => {
    server.push(line('one'));
    const view = mount(false);
    await waitFor(() => expect(view.messages()).toEqual(['one']));
    expect(FakeWebSocket.latest().sent).toEqual([]);
    server.push(line('two'));
    act(() => {
      void view.queryClient.invalidateQueries({ queryKey: queryKeys.deployments.logs(runId) });
    });
    await waitFor(() => expect(view.messages()).toEqual(['one', 'two']));
  });
});
