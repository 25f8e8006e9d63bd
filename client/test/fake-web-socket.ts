import type { RealtimeSocket } from '../core/realtime/realtime-client';

/**
 * A WebSocket stand-in that the test drives: every socket made is kept in `sockets`, and the
 * test decides when it opens, what it receives and when it closes.
 */
export class FakeWebSocket implements RealtimeSocket {
  static sockets: FakeWebSocket[] = [];

  static reset(): void {
    FakeWebSocket.sockets = [];
  }

  /** The socket made last. */
  static latest(): FakeWebSocket {
    const socket = FakeWebSocket.sockets.at(-1);
    if (!socket) throw new Error('No socket was opened.');
    return socket;
  }

  readyState = 0;
  readonly sent: unknown[] = [];
  closeCalls = 0;
  onopen: ((event: Event) => void) | null = null;
  onmessage: ((event: MessageEvent) => void) | null = null;
  onerror: ((event: Event) => void) | null = null;
  onclose: ((event: CloseEvent) => void) | null = null;

  constructor(readonly url: string) {
    FakeWebSocket.sockets.push(this);
  }

  send(data: string): void {
    if (this.readyState !== 1) throw new Error('send() on a socket that is not open');
    this.sent.push(JSON.parse(data));
  }

  close(): void {
    this.closeCalls += 1;
    this.readyState = 2;
  }

  // What the server and the network do:

  open(): void {
    this.readyState = 1;
    this.onopen?.(new Event('open'));
  }

  receive(data: unknown): void {
    this.onmessage?.(new MessageEvent('message', { data }));
  }

  /** The connection ends (or never came about); browsers report an error first. */
  drop(): void {
    this.readyState = 3;
    this.onerror?.(new Event('error'));
    this.onclose?.(new CloseEvent('close'));
  }
}
