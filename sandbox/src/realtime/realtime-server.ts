import type { IncomingMessage } from 'node:http';
import type { Duplex } from 'node:stream';
import { WebSocketServer, type WebSocket } from 'ws';
import { z } from 'zod';
import type { TokenStore } from '../auth/token-store';
import { ApiFailure } from '../http/api-failure';
import type { OriginPolicy } from '../http/origins';
import type { PlatformEvent } from '../domain/events';
import type { Platform } from '../domain/platform';
import { malformedVariant } from './malformed';
import { parseTopic } from './topics';

export const REALTIME_PATH = '/api/v1/ws';

const HEARTBEAT_MS = 30_000;

const clientMessage = z.discriminatedUnion('action', [
  z.object({ action: z.literal('subscribe'), topics: z.array(z.string()).min(1).max(200) }),
  z.object({ action: z.literal('unsubscribe'), topics: z.array(z.string()).min(1).max(200) }),
  z.object({ action: z.literal('ping') }),
]);

interface Connection {
  socket: WebSocket;
  userId: string;
  sessionId: string;
  topics: Set<string>;
  alive: boolean;
}

/** The realtime channel: authenticated sockets, their topics, and the events sent to them. */
export class RealtimeServer {
  private readonly sockets = new WebSocketServer({ noServer: true, maxPayload: 64 * 1024 });
  private readonly connections = new Set<Connection>();
  private readonly heartbeat: NodeJS.Timeout;
  private malformedTurn = 0;

  constructor(
    private readonly platform: Platform,
    private readonly tokens: TokenStore,
    private readonly origins: OriginPolicy,
  ) {
    platform.events.listen((event) => this.deliver(event));
    tokens.onRevoke((sessionId) => this.closeSession(sessionId));
    this.heartbeat = setInterval(() => this.checkAlive(), HEARTBEAT_MS);
  }

  /** Takes over an upgrade request to the realtime path, or refuses it with an HTTP status. */
  handleUpgrade(req: IncomingMessage, socket: Duplex, head: Buffer): void {
    const admission = this.admit(req);
    if (!admission.ok) {
      const { status, code, message } = admission.refusal;
      const body = JSON.stringify({ error: { code, message } });
      const reason = { 401: 'Unauthorized', 403: 'Forbidden' }[status] ?? 'Not Found';
      socket.end(
        `HTTP/1.1 ${status} ${reason}\r\ncontent-type: application/json\r\n` +
          `content-length: ${Buffer.byteLength(body)}\r\nconnection: close\r\n\r\n${body}`,
      );
      return;
    }
    this.sockets.handleUpgrade(req, socket, head, (ws) =>
      this.accept(ws, admission.userId, admission.sessionId),
    );
  }

  private admit(
    req: IncomingMessage,
  ): { ok: true; userId: string; sessionId: string } | { ok: false; refusal: ApiFailure } {
    const refuse = (refusal: ApiFailure) => ({ ok: false as const, refusal });
    const url = new URL(req.url ?? '/', 'http://sandbox.invalid');
    if (url.pathname !== REALTIME_PATH)
      return refuse(ApiFailure.notFound(`No realtime channel at ${url.pathname}.`));
    const origin = req.headers.origin;
    if (origin && !this.origins.allows(origin)) {
      return refuse(
        ApiFailure.forbidden(`The origin ${origin} may not open the realtime channel.`),
      );
    }
    const token = url.searchParams.get('token');
    if (!token)
      return refuse(
        ApiFailure.unauthorized('The realtime channel needs the access token as ?token=.'),
      );
    if (this.platform.faults.unauthorized) {
      return refuse(ApiFailure.unauthorized('The access token has expired.', 'TOKEN_EXPIRED'));
    }
    const auth = this.tokens.authenticate(token);
    if (!auth.ok) {
      return refuse(
        ApiFailure.unauthorized(
          auth.reason === 'expired'
            ? 'The access token has expired.'
            : 'The access token is not valid.',
        ),
      );
    }
    return { ok: true, userId: auth.userId, sessionId: auth.sessionId };
  }

  private accept(socket: WebSocket, userId: string, sessionId: string): void {
    const connection: Connection = { socket, userId, sessionId, topics: new Set(), alive: true };
    this.connections.add(connection);
    socket.on('pong', () => (connection.alive = true));
    socket.on('message', (data: Buffer, isBinary) =>
      this.receive(connection, isBinary ? null : data.toString('utf8')),
    );
    socket.on('close', () => this.connections.delete(connection));
    socket.on('error', () => socket.terminate());
  }

  private receive(connection: Connection, text: string | null): void {
    let message: z.infer<typeof clientMessage>;
    try {
      const parsed = clientMessage.safeParse(JSON.parse(text ?? ''));
      if (!parsed.success) throw new Error('shape');
      message = parsed.data;
    } catch {
      return this.sendError(
        connection,
        'BAD_MESSAGE',
        'Send JSON: {"action":"subscribe"|"unsubscribe","topics":[…]} or {"action":"ping"}.',
      );
    }
    if (message.action === 'ping')
      return this.send(connection, {
        event: 'pong',
        payload: {},
        ts: this.platform.now().toISOString(),
      });
    if (message.action === 'unsubscribe') {
      for (const topic of message.topics) connection.topics.delete(topic.toLowerCase());
      return;
    }
    const refused: string[] = [];
    for (const topic of message.topics) {
      if (this.maySubscribe(connection.userId, topic)) connection.topics.add(topic.toLowerCase());
      else refused.push(topic);
    }
    if (refused.length > 0) {
      this.sendError(
        connection,
        'TOPIC_REFUSED',
        `Not subscribed (unknown, malformed or not yours): ${refused.join(', ')}.`,
      );
    }
  }

  /** A topic is open to a user who can see what it names; a user topic only to that user. */
  private maySubscribe(userId: string, text: string): boolean {
    const topic = parseTopic(text);
    if (!topic) return false;
    const { access, store } = this.platform;
    const user = store.users.get(userId);
    if (!user) return false;
    try {
      switch (topic.kind) {
        case 'user':
          return topic.id === userId;
        case 'organization':
          return access.roleIn(userId, topic.id) !== undefined;
        case 'project':
          return access.project(user, topic.id) !== undefined;
        case 'repository':
          return access.repository(user, topic.id) !== undefined;
        case 'pull_request':
          return access.pullRequest(user, topic.id) !== undefined;
        case 'deployment':
          return access.deployment(user, topic.id) !== undefined;
        case 'environment':
          return access.environment(user, topic.id) !== undefined;
      }
    } catch {
      return false;
    }
  }

  private deliver(event: PlatformEvent): void {
    const message = { event: event.event, payload: event.payload, ts: event.ts };
    for (const connection of this.connections) {
      const addressed =
        event.userId === connection.userId ||
        event.topics.some((topic) => connection.topics.has(topic));
      if (!addressed) continue;
      const rate = this.platform.faults.malformed_rate;
      if (rate > 0 && this.platform.outcomes.chance(rate)) {
        connection.socket.send(malformedVariant(message, this.malformedTurn++));
      }
      this.send(connection, message);
    }
  }

  private send(connection: Connection, message: unknown): void {
    if (connection.socket.readyState === connection.socket.OPEN)
      connection.socket.send(JSON.stringify(message));
  }

  private sendError(connection: Connection, code: string, message: string): void {
    this.send(connection, {
      event: 'error',
      payload: { code, message },
      ts: this.platform.now().toISOString(),
    });
  }

  private checkAlive(): void {
    for (const connection of this.connections) {
      if (!connection.alive) {
        connection.socket.terminate();
        continue;
      }
      connection.alive = false;
      connection.socket.ping();
    }
  }

  /** Closes the sockets of an ended session. */
  private closeSession(sessionId: string): void {
    for (const connection of this.connections) {
      if (connection.sessionId === sessionId) connection.socket.close(4001, 'Session ended');
    }
  }

  /** Cuts every connection without a closing handshake, as a network failure would. */
  dropAll(): number {
    const count = this.connections.size;
    for (const connection of this.connections) connection.socket.terminate();
    return count;
  }

  close(): void {
    clearInterval(this.heartbeat);
    for (const connection of this.connections) connection.socket.close(1001, 'Sandbox stopping');
    this.connections.clear();
    this.sockets.close();
  }
}
