import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FakeWebSocket } from '../../test/fake-web-socket';
import { ids, sampleEvents } from '../../test/realtime-fixtures';
import { INVALIDATION_GATHER_MS, queryKeys } from '../query';
import { realtimeClient, type RealtimeListener } from './realtime-client';
import type { RealtimeEvent } from './realtime-events';
import { topicOf } from '@vantor/contract';
import { useRealtimeInvalidations, useRealtimeStatus, useRealtimeTopics } from './use-realtime';

const deploymentTopic = topicOf('deployment', ids.deployment);
const projectTopic = topicOf('project', ids.project);

function Screen({ topics, listener }: { topics: string[]; listener: RealtimeListener }) {
  const status = useRealtimeTopics(topics, listener);
  return <p>{status}</p>;
}

function Refreshing({ keysOf }: { keysOf: (event: RealtimeEvent) => readonly string[][] }) {
  useRealtimeInvalidations([deploymentTopic], keysOf);
  return null;
}

function Status() {
  return <output>{useRealtimeStatus()}</output>;
}

let socket: FakeWebSocket;

beforeEach(() => {
  FakeWebSocket.reset();
  vi.stubGlobal('WebSocket', FakeWebSocket);
  realtimeClient.start();
  socket = FakeWebSocket.latest();
  socket.open();
});

afterEach(() => {
  realtimeClient.stop();
  vi.unstubAllGlobals();
});

describe('useRealtimeTopics', () => {
  it('shares a topic between screens and releases it when the last one leaves', () => {
    const listener = vi.fn();
    const first = render(<Screen topics={[deploymentTopic]} listener={listener} />);
    const second = render(<Screen topics={[deploymentTopic]} listener={listener} />);
    first.unmount();
    expect(socket.sent).toEqual([{ action: 'subscribe', topics: [deploymentTopic] }]);
    second.unmount();
    expect(socket.sent).toEqual([
      { action: 'subscribe', topics: [deploymentTopic] },
      { action: 'unsubscribe', topics: [deploymentTopic] },
    ]);
  });

  it('renews the subscription only when the topic texts change', () => {
    const listener = vi.fn();
    const view = render(<Screen topics={[deploymentTopic]} listener={listener} />);
    view.rerender(<Screen topics={[deploymentTopic]} listener={vi.fn()} />);
    expect(socket.sent).toHaveLength(1);
    view.rerender(<Screen topics={[projectTopic]} listener={listener} />);
    expect(socket.sent).toEqual([
      { action: 'subscribe', topics: [deploymentTopic] },
      { action: 'unsubscribe', topics: [deploymentTopic] },
      { action: 'subscribe', topics: [projectTopic] },
    ]);
  });

  it('holds a topic built from a strange id as that one topic', () => {
    // An id from a route or an answer must not smuggle in a second topic.
    const strange = topicOf('deployment', `${ids.deployment}|${projectTopic}`);
    render(<Screen topics={[strange]} listener={vi.fn()} />);
    expect(socket.sent).toEqual([{ action: 'subscribe', topics: [strange] }]);
  });

  it('gives every event to the listener of the latest render and shows the status', () => {
    const earlier = vi.fn();
    const latest = vi.fn();
    const view = render(<Screen topics={[]} listener={earlier} />);
    view.rerender(<Screen topics={[]} listener={latest} />);
    act(() => socket.receive(JSON.stringify(sampleEvents['activity.created'])));
    expect(earlier).not.toHaveBeenCalled();
    expect(latest).toHaveBeenCalledWith(sampleEvents['activity.created']);
    expect(screen.getByText('open')).toBeInTheDocument();
    expect(socket.sent).toEqual([]);
  });
});

describe('useRealtimeInvalidations', () => {
  const logs = queryKeys.deployments.logs(ids.deployment);
  const activities = queryKeys.activities.list({ per_page: 50 });
  const keysOf = (event: RealtimeEvent) =>
    event.event === 'deployment.log' ? [[...queryKeys.deployments.all]] : [];

  function mount() {
    const queryClient = new QueryClient();
    queryClient.setQueryData(logs, []);
    queryClient.setQueryData(activities, []);
    const view = render(
      <QueryClientProvider client={queryClient}>
        <Refreshing keysOf={keysOf} />
      </QueryClientProvider>,
    );
    const invalidated = () =>
      [logs, activities].map((key) => queryClient.getQueryState(key)?.isInvalidated);
    return { ...view, invalidated };
  }

  it('holds the topics while mounted and refreshes the keys named for each event', async () => {
    const view = mount();
    expect(socket.sent).toEqual([{ action: 'subscribe', topics: [deploymentTopic] }]);
    act(() => socket.receive(JSON.stringify(sampleEvents['activity.created'])));
    act(() => socket.receive(JSON.stringify(sampleEvents['deployment.log'])));
    await waitFor(() => expect(view.invalidated()).toEqual([true, false]));
    view.unmount();
    expect(socket.sent).toContainEqual({ action: 'unsubscribe', topics: [deploymentTopic] });
  });

  it('refreshes nothing that was still waiting when the screen left', async () => {
    const view = mount();
    act(() => socket.receive(JSON.stringify(sampleEvents['deployment.log'])));
    view.unmount();
    await act(() => new Promise((resolve) => setTimeout(resolve, 10 * INVALIDATION_GATHER_MS)));
    expect(view.invalidated()).toEqual([false, false]);
  });
});

describe('useRealtimeStatus', () => {
  it('follows the channel', () => {
    render(<Status />);
    expect(screen.getByRole('status')).toHaveTextContent('open');
    act(() => socket.drop());
    expect(screen.getByRole('status')).toHaveTextContent('reconnecting');
    act(() => realtimeClient.stop());
    expect(screen.getByRole('status')).toHaveTextContent('idle');
  });
});
