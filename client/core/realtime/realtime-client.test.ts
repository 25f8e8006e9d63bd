import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FakeWebSocket } from '../../test/fake-web-socket';
import { deployment, sampleEvents } from '../../test/realtime-fixtures';
import { RealtimeClient } from './realtime-client';
import type { RealtimeEvent } from './realtime-events';
import type { RealtimeStatus } from './reconnect-delay';

const URL = 'ws://127.0.0.1:8787/api/v1/ws';

function makeClient(random: () => number = () => 0) {
  const client = new RealtimeClient({ url: URL, socketClass: () => FakeWebSocket, random });
  const statuses: RealtimeStatus[] = [];
  client.onStatus((status) => statuses.push(status));
  const events: RealtimeEvent[] = [];
  client.on((event) => events.push(event));
  return { client, statuses, events };
}

beforeEach(() => {
  vi.useFakeTimers();
  FakeWebSocket.reset();
});

afterEach(() => {
  vi.useRealTimers();
});

describe('connecting', () => {
  it('opens the address with the current token, URL-encoded, and reports each status', () => {
    const { client, statuses } = makeClient();
    let token = 'a b/c+d';
    client.setTokenProvider(() => token);
    client.start();
    expect(FakeWebSocket.latest().url).toBe(`${URL}?token=a%20b%2Fc%2Bd`);
    FakeWebSocket.latest().open();
    expect(statuses).toEqual(['idle', 'connecting', 'open']);

    // The token is read again for every connection.
    token = 'second';
    FakeWebSocket.latest().drop();
    vi.advanceTimersByTime(500);
    expect(FakeWebSocket.latest().url).toBe(`${URL}?token=second`);
  });

  it('leaves the token out when there is none, and start twice opens one socket', () => {
    const { client } = makeClient();
    client.start();
    client.start();
    expect(FakeWebSocket.sockets.map((socket) => socket.url)).toEqual([URL]);
  });

  it('is offline at once where no WebSocket exists', () => {
    const client = new RealtimeClient({ url: URL, socketClass: () => undefined });
    client.start();
    expect(client.getStatus()).toBe('offline');
  });

  it('retries when the socket cannot even be made', () => {
    let fail = true;
    class Refusing extends FakeWebSocket {
      constructor(url: string) {
        if (fail) throw new SyntaxError('bad address');
        super(url);
      }
    }
    const client = new RealtimeClient({ url: URL, socketClass: () => Refusing, random: () => 0 });
    client.start();
    expect(client.getStatus()).toBe('reconnecting');
    fail = false;
    vi.advanceTimersByTime(500);
    FakeWebSocket.latest().open();
    expect(client.getStatus()).toBe('open');
  });

  it('stop closes the socket, cancels the retry and returns to idle', () => {
    const { client, statuses } = makeClient();
    client.start();
    FakeWebSocket.latest().drop();
    expect(client.getStatus()).toBe('reconnecting');
    client.stop();
    expect(client.getStatus()).toBe('idle');
    vi.advanceTimersByTime(60_000);
    expect(FakeWebSocket.sockets).toHaveLength(1);
    expect(statuses.at(-1)).toBe('idle');

    client.start();
    FakeWebSocket.latest().open();
    client.stop();
    expect(FakeWebSocket.latest().closeCalls).toBe(1);
  });
});

describe('reconnecting', () => {
  it('waits 0.5 s doubling to 15 s, reconnecting for 4 failures and offline from the 5th', () => {
    const { client } = makeClient(() => 0);
    client.start();
    const waits: number[] = [];
    const seen: RealtimeStatus[] = [];
    for (let failure = 1; failure <= 8; failure += 1) {
      FakeWebSocket.latest().drop();
      seen.push(client.getStatus());
      const before = FakeWebSocket.sockets.length;
      let waited = 0;
      while (FakeWebSocket.sockets.length === before) {
        vi.advanceTimersByTime(100);
        waited += 100;
      }
      waits.push(waited);
    }
    expect(waits).toEqual([500, 1_000, 2_000, 4_000, 8_000, 15_000, 15_000, 15_000]);
    expect(seen).toEqual([
      'reconnecting',
      'reconnecting',
      'reconnecting',
      'reconnecting',
      'offline',
      'offline',
      'offline',
      'offline',
    ]);
  });

  it('adds between 0 and 250 ms of jitter', () => {
    for (const [random, extra] of [
      [0, 0],
      [0.5, 125],
      [0.999, 249.75],
    ] as const) {
      FakeWebSocket.reset();
      const { client } = makeClient(() => random);
      client.start();
      FakeWebSocket.latest().drop();
      vi.advanceTimersByTime(500 + extra - 1);
      expect(FakeWebSocket.sockets).toHaveLength(1);
      vi.advanceTimersByTime(1);
      expect(FakeWebSocket.sockets).toHaveLength(2);
      client.stop();
    }
  });

  it('a successful open resets the count, so the next drop waits 0.5 s again', () => {
    const { client } = makeClient();
    client.start();
    for (let failure = 0; failure < 6; failure += 1) {
      FakeWebSocket.latest().drop();
      vi.advanceTimersByTime(15_000);
    }
    expect(client.getStatus()).toBe('offline');
    FakeWebSocket.latest().open();
    expect(client.getStatus()).toBe('open');
    FakeWebSocket.latest().drop();
    expect(client.getStatus()).toBe('reconnecting');
    vi.advanceTimersByTime(500);
    expect(FakeWebSocket.sockets).toHaveLength(8);
  });
});

describe('topics', () => {
  const deploymentTopic = `deployment:${deployment.id}`;
  const projectTopic = `project:${deployment.project_id}`;

  it('counts holders: one subscribe for two, nothing when the first leaves, one unsubscribe at the last', () => {
    const { client } = makeClient();
    client.start();
    const socket = FakeWebSocket.latest();
    socket.open();
    const first = client.subscribe([deploymentTopic]);
    const second = client.subscribe([deploymentTopic, projectTopic]);
    first();
    first(); // releasing twice changes nothing
    second();
    expect(socket.sent).toEqual([
      { action: 'subscribe', topics: [deploymentTopic] },
      { action: 'subscribe', topics: [projectTopic] },
      { action: 'unsubscribe', topics: [deploymentTopic, projectTopic] },
    ]);
  });

  it('sends every held topic in one message on each open, including after a drop', () => {
    const { client } = makeClient();
    const release = client.subscribe([deploymentTopic]);
    client.subscribe([projectTopic]);
    client.start();
    FakeWebSocket.latest().open();
    expect(FakeWebSocket.latest().sent).toEqual([
      { action: 'subscribe', topics: [deploymentTopic, projectTopic] },
    ]);

    release();
    FakeWebSocket.latest().drop();
    vi.advanceTimersByTime(500);
    FakeWebSocket.latest().open();
    expect(FakeWebSocket.latest().sent).toEqual([{ action: 'subscribe', topics: [projectTopic] }]);
  });

  it('sends nothing while not open and nothing on open when no topic is held', () => {
    const { client } = makeClient();
    client.start();
    const release = client.subscribe([deploymentTopic]);
    release();
    FakeWebSocket.latest().open();
    expect(FakeWebSocket.latest().sent).toEqual([]);
  });
});

describe('messages', () => {
  it('hands every valid event to every listener', () => {
    const { client, events } = makeClient();
    const other = vi.fn();
    client.on(other);
    client.start();
    FakeWebSocket.latest().open();
    for (const event of Object.values(sampleEvents))
      FakeWebSocket.latest().receive(JSON.stringify(event));
    expect(events.map((event) => event.event)).toEqual(Object.keys(sampleEvents));
    expect(other).toHaveBeenCalledTimes(Object.keys(sampleEvents).length);
  });

  const started = sampleEvents['deployment.started'];
  const { steps: _steps, ...withoutSteps } = started.payload;

  it.each([
    ['invalid JSON', '{"event": "deployment.started",'],
    ['a message that is not text', new ArrayBuffer(4)],
    ['JSON that is not an object', '[1, 2]'],
    ['an unknown event', JSON.stringify({ ...started, event: 'deployment.exploded' })],
    ['an inherited name as event', JSON.stringify({ ...started, event: 'constructor' })],
    [
      "the server's own error event",
      JSON.stringify({ event: 'error', payload: {}, ts: started.ts }),
    ],
    ['a payload missing a member', JSON.stringify({ ...started, payload: withoutSteps })],
    [
      'a value outside its enumeration',
      JSON.stringify({ ...started, payload: { ...started.payload, status: 'exploded' } }),
    ],
    [
      'a malformed UUID',
      JSON.stringify({ ...started, payload: { ...started.payload, id: 'not-a-uuid' } }),
    ],
    ['a malformed timestamp', JSON.stringify({ ...started, ts: 'yesterday' })],
    ['no payload', JSON.stringify({ event: started.event, ts: started.ts })],
  ])('drops %s', (_name, data) => {
    const { client, events } = makeClient();
    client.start();
    FakeWebSocket.latest().open();
    FakeWebSocket.latest().receive(data);
    expect(events).toEqual([]);
  });

  it('keeps giving events to the other listeners when one throws', () => {
    const { client, events } = makeClient();
    const failure = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    client.on(() => {
      throw new Error('screen failed');
    });
    const after = vi.fn();
    client.on(after);
    client.start();
    FakeWebSocket.latest().open();
    FakeWebSocket.latest().receive(JSON.stringify(started));
    expect(events).toHaveLength(1);
    expect(after).toHaveBeenCalledTimes(1);
    expect(failure).toHaveBeenCalledTimes(1);
    failure.mockRestore();
  });

  it('stops giving events to a listener that unsubscribed', () => {
    const { client } = makeClient();
    const listener = vi.fn();
    const off = client.on(listener);
    client.start();
    FakeWebSocket.latest().open();
    off();
    FakeWebSocket.latest().receive(JSON.stringify(started));
    expect(listener).not.toHaveBeenCalled();
  });
});

describe('an earlier socket', () => {
  it('cannot touch the current connection with its late close or messages', () => {
    const { client, events, statuses } = makeClient();
    client.subscribe(['user:0f8fad5b-d9cb-469f-a165-70867728950e']);
    client.start();
    const earlier = FakeWebSocket.latest();
    earlier.open();
    client.stop();
    client.start();
    const current = FakeWebSocket.latest();
    expect(current).not.toBe(earlier);
    current.open();
    const before = statuses.length;

    earlier.receive(JSON.stringify(sampleEvents['deployment.started']));
    earlier.open();
    earlier.drop();
    vi.advanceTimersByTime(60_000);

    expect(events).toEqual([]);
    expect(statuses.length).toBe(before);
    expect(client.getStatus()).toBe('open');
    expect(FakeWebSocket.sockets).toHaveLength(2);
    expect(current.sent).toHaveLength(1);

    current.receive(JSON.stringify(sampleEvents['deployment.started']));
    expect(events).toHaveLength(1);
  });
});

describe('onStatus', () => {
  it('tells the current status at once and stops after unsubscribing', () => {
    const { client } = makeClient();
    const listener = vi.fn();
    const off = client.onStatus(listener);
    expect(listener).toHaveBeenCalledWith('idle');
    off();
    client.start();
    expect(listener).toHaveBeenCalledTimes(1);
  });
});
