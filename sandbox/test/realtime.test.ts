import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import WebSocket from 'ws';
import type { z } from 'zod';
import { realtimePayloadSchemas } from '../../client/core/realtime/realtime-events';
import { submitReview } from '../src/domain/pull-request-actions';
import type { ApiClient } from './sandbox-harness';
import { eventually, Harness } from './sandbox-harness';

/** The payload record of every event, as the client validates it. */
const PAYLOADS: Record<string, z.ZodType> = realtimePayloadSchemas;

interface Message {
  event: string;
  payload: unknown;
  ts: string;
}

class Listener {
  readonly raw: string[] = [];
  closeCode: number | null = null;

  constructor(readonly socket: WebSocket) {
    socket.on('message', (data: Buffer) => this.raw.push(data.toString('utf8')));
    socket.on('close', (code) => (this.closeCode = code));
  }

  get messages(): Message[] {
    return this.raw.flatMap((text) => {
      try {
        return [JSON.parse(text) as Message];
      } catch {
        return [];
      }
    });
  }

  send(message: unknown): void {
    this.socket.send(JSON.stringify(message));
  }

  next(event: string, after = 0): Promise<Message> {
    return eventually(() => this.messages.slice(after).find((message) => message.event === event));
  }
}

let harness: Harness;
let api: ApiClient;
let projectId: string;
const listeners: Listener[] = [];

function connect(token: string | null, origin?: string): Promise<Listener> {
  const query = token === null ? '' : `?token=${encodeURIComponent(token)}`;
  const socket = new WebSocket(
    `${harness.origin.replace('http', 'ws')}/api/v1/ws${query}`,
    origin ? { origin } : {},
  );
  return new Promise((resolve, reject) => {
    const listener = new Listener(socket);
    socket.once('open', () => {
      listeners.push(listener);
      resolve(listener);
    });
    socket.once('unexpected-response', (_req, res) => reject(new Error(`HTTP ${res.statusCode}`)));
    socket.once('error', reject);
  });
}

beforeAll(async () => {
  harness = await Harness.start();
  api = await harness.client();
  const projects = await api.get<{ items: { id: string; slug: string }[] }>(
    '/projects?per_page=100',
  );
  projectId = projects.body.items.find((project) => project.slug === 'orbisco')?.id ?? '';
});
afterAll(async () => {
  for (const listener of listeners) listener.socket.terminate();
  await harness.stop();
});

function expectValid(message: Message): void {
  const schema = PAYLOADS[message.event];
  expect(schema, message.event).toBeDefined();
  const result = schema?.safeParse(message.payload);
  expect(result?.success, `${message.event}: ${JSON.stringify(result?.error?.issues)}`).toBe(true);
}

describe('the handshake', () => {
  it.each([
    ['a made-up token', 'vta_nonsense', undefined, 'HTTP 401'],
    ['no token', null, undefined, 'HTTP 401'],
    ['a foreign browser origin', 'valid', 'https://evil.example', 'HTTP 403'],
  ])('refuses %s', async (_case, token, origin, error) => {
    await expect(connect(token === 'valid' ? api.token : token, origin)).rejects.toThrow(error);
  });

  it('accepts the app origin with a valid token', async () => {
    const listener = await connect(api.token, 'tarnhold://localhost');
    listener.send({ action: 'ping' });
    expect((await listener.next('pong')).payload).toEqual({});
  });
});

describe('topics and delivery', () => {
  it('sends a deployment run to the project topic, every payload a valid record', async () => {
    const subscribed = await connect(api.token);
    const bystander = await connect(api.token);
    subscribed.send({ action: 'subscribe', topics: [`project:${projectId}`] });
    await new Promise((resolve) => setTimeout(resolve, 50));

    const environments = await api.get<{ items: { id: string; slug: string }[] }>(
      `/environments?project_id=${projectId}`,
    );
    const development = environments.body.items.find(
      (environment) => environment.slug === 'development',
    );
    await api.post(`/environments/${development?.id}/deploy`, {});
    await subscribed.next('deployment.completed');

    const events = subscribed.messages.map((message) => message.event);
    for (const name of [
      'deployment.started',
      'deployment.progress',
      'deployment.log',
      'deployment.completed',
      'activity.created',
    ]) {
      expect(events).toContain(name);
    }
    expect(events.indexOf('deployment.started')).toBeLessThan(
      events.indexOf('deployment.completed'),
    );
    subscribed.messages.filter((message) => message.event in PAYLOADS).forEach(expectValid);
    // The bystander subscribed to nothing; only its own notifications reach it.
    expect(bystander.messages.every((message) => message.event === 'notification.created')).toBe(
      true,
    );
  });

  it('sends a review, the updated pull request and the author’s notification', async () => {
    const author = await connect(api.token);
    const me = harness.platform.store.users.find(
      (user) => user.email === harness.settings.user.email,
    );
    const reviewer = harness.platform.store.users.find((user) => user.login === 'trenn');
    const pr = harness.platform.store.pullRequests.find(
      (candidate) =>
        candidate.author_id === me?.id &&
        candidate.status === 'open' &&
        !candidate.draft &&
        candidate.commit_ids === null,
    );
    if (!pr || !reviewer) throw new Error('The seed has no open pull request of the main account.');
    author.send({ action: 'subscribe', topics: [`pull_request:${pr.id}`] });
    await new Promise((resolve) => setTimeout(resolve, 50));

    submitReview(
      harness.platform,
      { user: reviewer, ip: '127.0.0.1', userAgent: 'test' },
      pr,
      'commented',
      'A thought.',
    );
    for (const name of [
      'review.created',
      'pull_request.updated',
      'notification.created',
      'activity.created',
    ]) {
      expectValid(await author.next(name));
    }
  });

  it('sends the CI run of a new pull request', async () => {
    const listener = await connect(api.token);
    listener.send({ action: 'subscribe', topics: [`project:${projectId}`] });
    await new Promise((resolve) => setTimeout(resolve, 50));
    const repositories = await api.get<{ items: { id: string; name: string }[] }>(
      `/repositories?project_id=${projectId}`,
    );
    const repository = repositories.body.items.find((candidate) => candidate.name === 'orbisco');
    await api.post(`/repositories/${repository?.id}/branches`, {
      name: 'feature/ci-events',
      from: 'develop',
    });
    await api.post(`/repositories/${repository?.id}/pull-requests`, {
      source_branch: 'feature/ci-events',
      target_branch: 'main',
      title: 'CI events',
    });
    expectValid(await listener.next('ci.started'));
    expectValid(await listener.next('ci.completed'));
  });

  it('refuses topics the user cannot see and messages it cannot read, and stays open', async () => {
    const listener = await connect(api.token);
    const halvard = harness.platform.store.projects.find(
      (project) => project.slug === 'halvard-core',
    );
    listener.send({ action: 'subscribe', topics: [`project:${halvard?.id}`, 'nonsense'] });
    const refused = await listener.next('error');
    expect(refused.payload).toMatchObject({ code: 'TOPIC_REFUSED' });
    expect((refused.payload as { message: string }).message).toContain('nonsense');

    const count = listener.messages.length;
    listener.socket.send('{not json');
    expect((await listener.next('error', count)).payload).toMatchObject({ code: 'BAD_MESSAGE' });
    listener.send({ action: 'ping' });
    await listener.next('pong');
  });

  it('closes the sockets of a session that signs out', async () => {
    const session = await harness.signIn();
    const listener = await connect(session.access_token);
    await harness.request('POST', '/api/v1/auth/logout', { token: session.access_token, body: {} });
    expect(await eventually(() => listener.closeCode ?? undefined)).toBe(4001);
  });
});

describe('the malformed-message fault', () => {
  it('slips messages a client must drop in before the real ones', async () => {
    await harness.control('faults', { malformed_rate: 1 });
    try {
      const listener = await connect(api.token);
      listener.send({ action: 'subscribe', topics: [`project:${projectId}`] });
      await new Promise((resolve) => setTimeout(resolve, 50));
      const environments = await api.get<{ items: { id: string; slug: string }[] }>(
        `/environments?project_id=${projectId}`,
      );
      const staging = environments.body.items.find((environment) => environment.slug === 'staging');
      await api.post(`/environments/${staging?.id}/deploy`, {});
      await listener.next('deployment.completed');

      const verdicts = listener.raw.map((text) => {
        try {
          const message = JSON.parse(text) as Message;
          return PAYLOADS[message.event]?.safeParse(message.payload).success ?? false;
        } catch {
          return false;
        }
      });
      const valid = verdicts.filter(Boolean).length;
      expect(valid).toBeGreaterThan(0);
      expect(verdicts.length - valid).toBe(valid);
    } finally {
      await harness.control('faults', { malformed_rate: 0 });
    }
  });
});
