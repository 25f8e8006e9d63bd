import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { ApiClient, Harness } from './sandbox-harness';

let harness: Harness;
let api: ApiClient;

beforeAll(async () => {
  harness = await Harness.start();
  api = await harness.client();
});
afterAll(() => harness.stop());
afterEach(() =>
  harness.control('faults', {
    latency_ms: 0,
    error_rate: 0,
    unauthorized: false,
    timeout_rate: 0,
    drop_rate: 0,
  }),
);

describe('injected faults', () => {
  it('answers 503 with an error body at an error rate of 1', async () => {
    await harness.control('faults', { error_rate: 1 });
    const answer = await api.get<{ error: { code: string; request_id: string } }>('/projects');
    expect(answer.status).toBe(503);
    expect(answer.body.error.code).toBe('SERVICE_UNAVAILABLE');
    expect(answer.body.error.request_id).toBe(answer.headers.get('x-request-id'));
    // Health at the root stays reachable, so test runners can tell the sandbox is up.
    expect((await harness.request('GET', '/health')).status).toBe(200);
  });

  it('delays answers by the added latency', async () => {
    await harness.control('faults', { latency_ms: 300 });
    const started = Date.now();
    expect((await api.get('/users/me')).status).toBe(200);
    expect(Date.now() - started).toBeGreaterThanOrEqual(300);
  });

  it('cuts the connection at a drop rate of 1', async () => {
    await harness.control('faults', { drop_rate: 1 });
    await expect(api.get('/users/me')).rejects.toThrow();
  });

  it('never answers at a time-out rate of 1', async () => {
    await harness.control('faults', { timeout_rate: 1 });
    const request = fetch(`${harness.origin}/api/v1/users/me`, {
      headers: { authorization: `Bearer ${api.token}` },
      signal: AbortSignal.timeout(400),
    });
    await expect(request).rejects.toThrow(/aborted|timeout/i);
  });

  it('refuses every token during a 401 storm while sign-in itself still answers', async () => {
    await harness.control('faults', { unauthorized: true });
    const answer = await api.get<{ error: { code: string } }>('/users/me');
    expect(answer.status).toBe(401);
    expect(answer.body.error.code).toBe('TOKEN_EXPIRED');
    expect((await harness.signIn()).access_token).toBeTruthy();
  });

  it('expires every access token at once, and a refresh recovers', async () => {
    const session = await harness.signIn();
    expect(
      ((await harness.control('tokens/expire')).body as { expired: number }).expired,
    ).toBeGreaterThan(0);
    expect(
      (await harness.request('GET', '/api/v1/users/me', { token: session.access_token })).status,
    ).toBe(401);
    const refreshed = await harness.request<{ access_token: string }>(
      'POST',
      '/api/v1/auth/refresh',
      {
        body: { refresh_token: session.refresh_token },
      },
    );
    expect(
      (await harness.request('GET', '/api/v1/users/me', { token: refreshed.body.access_token }))
        .status,
    ).toBe(200);
  });

  it('refuses a fault setting outside its range, naming it', async () => {
    const answer = await harness.control('faults', { error_rate: 2 });
    expect(answer.status).toBe(422);
    expect((answer.body as { error: { message: string } }).error.message).toContain('error_rate');
  });
});

describe('reset', () => {
  it('brings the seeded world back, clears faults and ends sessions', async () => {
    const session = await harness.signIn();
    const client = new ApiClient(harness, session.access_token);
    const organizations = await client.get<{ items: { id: string }[] }>('/organizations');
    const created = await client.post<{ id: string }>('/projects', {
      organization_id: organizations.body.items[0]?.id,
      name: 'Scratch',
      slug: 'scratch',
    });
    expect(created.status).toBe(201);
    await harness.control('faults', { latency_ms: 50 });

    expect((await harness.control('reset')).status).toBe(200);
    expect((await harness.request('GET', '/__sandbox/faults')).body).toMatchObject({
      latency_ms: 0,
    });
    expect((await client.get('/users/me')).status).toBe(401);
    const fresh = await harness.client();
    expect((await fresh.get(`/projects/${created.body.id}`)).status).toBe(404);
    expect((await fresh.get<{ total: number }>('/projects?per_page=1')).body.total).toBe(6);
    api = fresh;
  });
});

describe('without SANDBOX_CONTROL', () => {
  it('offers no control endpoints', async () => {
    const plain = await Harness.start({ SANDBOX_CONTROL: '0' });
    try {
      const answer = await plain.control('reset');
      expect(answer.status).toBe(404);
    } finally {
      await plain.stop();
    }
  });
});
