import { REALTIME_URL } from '../config';
import { parseRealtimeMessage, type RealtimeEvent } from './realtime-events';
import { reconnectDelay, statusOfAttempt, type RealtimeStatus } from './reconnect-delay';

export type RealtimeListener = (event: RealtimeEvent) => void;
export type StatusListener = (status: RealtimeStatus) => void;
export type TokenProvider = () => string | null | undefined;

/** The part of the browser's WebSocket that the channel uses. */
export interface RealtimeSocket {
  readonly readyState: number;
  onopen: ((event: Event) => void) | null;
  onmessage: ((event: MessageEvent) => void) | null;
  onerror: ((event: Event) => void) | null;
  onclose: ((event: CloseEvent) => void) | null;
  send(data: string): void;
  close(): void;
}

export type RealtimeSocketFactory = new (url: string) => RealtimeSocket;

export interface RealtimeClientOptions {
  /** The channel's address without the token. */
  url: string;
  /** The socket class, asked for at each connection; by default the environment's WebSocket. */
  socketClass?: () => RealtimeSocketFactory | undefined;
  /** Gives [0, 1), for the reconnection jitter. */
  random?: () => number;
}

const SOCKET_OPEN = 1;

type ClientMessage = { action: 'subscribe' | 'unsubscribe'; topics: string[] };

function report(failure: unknown): void {
  console.error('Vantor Tarnhold: a realtime listener failed', failure);
}

/**
 * The one connection to the platform's event stream: it reconnects with a growing wait while
 * started, keeps the topics that screens hold (re-sent on every open), and hands every valid
 * event to its listeners.
 */
export class RealtimeClient {
  private readonly url: string;
  private readonly socketClass: () => RealtimeSocketFactory | undefined;
  private readonly random: () => number;

  private status: RealtimeStatus = 'idle';
  /** Failed connection attempts in a row since the last successful open. */
  private attempt = 0;
  private readonly topics = new Map<string, number>();
  private readonly handlers = new Set<RealtimeListener>();
  private readonly statusHandlers = new Set<StatusListener>();
  private tokenProvider: TokenProvider = () => null;
  private started = false;
  private reconnectTimer: ReturnType<typeof setTimeout> | null = null;
  /** Only this socket's events count; an earlier socket may still report its close. */
  private socket: RealtimeSocket | null = null;

  constructor({
    url,
    socketClass = () => globalThis.WebSocket,
    random = Math.random,
  }: RealtimeClientOptions) {
    this.url = url;
    this.socketClass = socketClass;
    this.random = random;
  }

  setTokenProvider(provider: TokenProvider): void {
    this.tokenProvider = provider;
  }

  start(): void {
    if (this.started) return;
    this.started = true;
    this.connect();
  }

  stop(): void {
    this.started = false;
    this.cancelReconnect();
    const socket = this.socket;
    this.socket = null;
    socket?.close();
    // A later start is a fresh beginning, not the sixth try of an old outage.
    this.attempt = 0;
    this.setStatus('idle');
  }

  getStatus(): RealtimeStatus {
    return this.status;
  }

  onStatus(listener: StatusListener): () => void {
    this.statusHandlers.add(listener);
    listener(this.status);
    return () => this.statusHandlers.delete(listener);
  }

  on(listener: RealtimeListener): () => void {
    this.handlers.add(listener);
    return () => this.handlers.delete(listener);
  }

  /** Holds the topics until the returned function is called; the server hears only changes. */
  subscribe(topics: readonly string[]): () => void {
    const added: string[] = [];
    for (const topic of topics) {
      const count = (this.topics.get(topic) ?? 0) + 1;
      this.topics.set(topic, count);
      if (count === 1) added.push(topic);
    }
    if (added.length > 0) this.send({ action: 'subscribe', topics: added });

    let released = false;
    return () => {
      if (released) return;
      released = true;
      const removed: string[] = [];
      for (const topic of topics) {
        const count = this.topics.get(topic);
        if (count === undefined) continue;
        if (count > 1) {
          this.topics.set(topic, count - 1);
        } else {
          this.topics.delete(topic);
          removed.push(topic);
        }
      }
      if (removed.length > 0) this.send({ action: 'unsubscribe', topics: removed });
    };
  }

  private connect(): void {
    if (!this.started) return;
    const Socket = this.socketClass();
    if (!Socket) {
      this.setStatus('offline');
      return;
    }
    this.setStatus(statusOfAttempt(this.attempt));

    let socket: RealtimeSocket;
    try {
      socket = new Socket(this.address());
    } catch {
      this.scheduleReconnect();
      return;
    }
    this.socket = socket;
    const current = () => this.socket === socket;

    socket.onopen = () => {
      if (!current()) return;
      this.attempt = 0;
      this.setStatus('open');
      if (this.topics.size > 0) this.send({ action: 'subscribe', topics: [...this.topics.keys()] });
    };
    socket.onmessage = (message) => {
      if (!current()) return;
      const event = parseRealtimeMessage(message.data);
      if (event) this.dispatch(event);
    };
    // A close always follows an error; the close decides what happens next.
    socket.onerror = () => undefined;
    socket.onclose = () => {
      if (!current()) return;
      this.socket = null;
      if (this.started) this.scheduleReconnect();
    };
  }

  private address(): string {
    const token = this.tokenProvider();
    return token ? `${this.url}?token=${encodeURIComponent(token)}` : this.url;
  }

  private scheduleReconnect(): void {
    this.attempt += 1;
    this.setStatus(statusOfAttempt(this.attempt));
    this.cancelReconnect();
    this.reconnectTimer = setTimeout(
      () => {
        this.reconnectTimer = null;
        this.connect();
      },
      reconnectDelay(this.attempt, this.random),
    );
  }

  private cancelReconnect(): void {
    if (this.reconnectTimer !== null) clearTimeout(this.reconnectTimer);
    this.reconnectTimer = null;
  }

  /** Dropped unless open: every open sends all held topics again, so nothing is lost. */
  private send(message: ClientMessage): void {
    if (this.socket?.readyState === SOCKET_OPEN) this.socket.send(JSON.stringify(message));
  }

  private dispatch(event: RealtimeEvent): void {
    for (const listener of [...this.handlers]) {
      try {
        listener(event);
      } catch (failure) {
        // One failing screen must not keep the event from the others.
        report(failure);
      }
    }
  }

  private setStatus(status: RealtimeStatus): void {
    if (status === this.status) return;
    this.status = status;
    for (const listener of [...this.statusHandlers]) listener(status);
  }
}

/** The channel of this window. */
export const realtimeClient = new RealtimeClient({ url: REALTIME_URL });
