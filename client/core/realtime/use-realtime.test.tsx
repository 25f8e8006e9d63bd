import { act, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FakeWebSocket } from '../../test/fake-web-socket';
import { ids, sampleEvents } from '../../test/realtime-fixtures';
import { realtimeClient, type RealtimeListener } from './realtime-client';
import { topicOf } from './topics';
import { useRealtimeStatus, useRealtimeTopics } from './use-realtime';

const deploymentTopic = topicOf('deployment', ids.deployment);
const projectTopic = topicOf('project', ids.project);

function Screen({ topics, listener }: { topics: string[]; listener: RealtimeListener }) {
  const status = useRealtimeTopics(topics, listener);
  return <p>{status}</p>;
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
