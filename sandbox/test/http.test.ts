import { request as rawRequest } from 'node:http';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Harness } from './sandbox-harness';

let harness: Harness;

beforeAll(async () => {
  harness = await Harness.start();
});
afterAll(() => harness.stop());

/** Sends a path exactly as written, without the normalisation fetch would apply. */
function sendRaw(path: string): Promise<{ status: number; body: string }> {
  const { hostname, port } = new URL(harness.origin);
  return new Promise((resolve, reject) => {
    const req = rawRequest({ host: hostname, port, path, method: 'GET' }, (res) => {
      let body = '';
      res.on('data', (chunk: Buffer) => (body += chunk.toString('utf8')));
      res.on('end', () => resolve({ status: res.statusCode ?? 0, body }));
    });
    req.on('error', reject);
    req.end();
  });
}

describe('control endpoints', () => {
  it('obey requests without an Origin or from the sandbox itself, and refuse other pages', async () => {
    for (const origin of ['https://evil.example', 'tarnhold://localhost', 'null']) {
      const refused = await harness.request('POST', '/__sandbox/faults', {
        headers: { origin },
        body: { latency_ms: 5 },
      });
      expect(refused.status, origin).toBe(403);
    }
    expect((await harness.request('GET', '/__sandbox/faults')).body).toMatchObject({
      latency_ms: 0,
    });
    const own = await harness.request('POST', '/__sandbox/faults', {
      headers: { origin: harness.origin },
      body: { latency_ms: 0 },
    });
    expect(own.status).toBe(200);
    expect((await harness.control('faults', { latency_ms: 0 })).status).toBe(200);
  });
});

describe('CORS', () => {
  it.each(['tarnhold://localhost', 'http://127.0.0.1:1420', 'http://localhost:1420'])(
    'answers the preflight of %s for any verb with Authorization and Content-Type',
    async (origin) => {
      const answer = await harness.request('OPTIONS', '/api/v1/pull-requests/x', {
        headers: {
          origin,
          'access-control-request-method': 'PATCH',
          'access-control-request-headers': 'authorization,content-type',
        },
      });
      expect(answer.status).toBe(204);
      expect(answer.headers.get('access-control-allow-origin')).toBe(origin);
      expect(answer.headers.get('access-control-allow-methods')).toContain('PATCH');
      expect(answer.headers.get('access-control-allow-headers')).toMatch(
        /Authorization.*Content-Type/,
      );
    },
  );

  it('trusts its own origin and no other', async () => {
    const own = await harness.request('GET', '/api/v1/health', {
      headers: { origin: harness.origin },
    });
    expect(own.headers.get('access-control-allow-origin')).toBe(harness.origin);
    expect(own.headers.get('access-control-expose-headers')).toBe('x-request-id');

    const stranger = await harness.request('OPTIONS', '/api/v1/projects', {
      headers: { origin: 'https://evil.example', 'access-control-request-method': 'GET' },
    });
    expect(stranger.status).toBe(403);
    expect(stranger.headers.get('access-control-allow-origin')).toBeNull();
  });
});

describe('the built client', () => {
  it('serves the entry page for client routes and assets with a long cache', async () => {
    const route = await harness.request('GET', '/pull-requests/does-not-exist');
    expect(route.status).toBe(200);
    expect(route.headers.get('content-type')).toContain('text/html');
    expect(route.body).toContain('<title>Vantor Tarnhold</title>');

    const asset = await harness.request('GET', '/assets/index-abc123.js');
    expect(asset.headers.get('content-type')).toContain('text/javascript');
    expect(asset.headers.get('cache-control')).toBe('public, max-age=31536000, immutable');
  });

  it('answers 404 for a missing asset instead of the entry page', async () => {
    const answer = await harness.request<{ error: { code: string } }>('GET', '/assets/gone.js');
    expect(answer.status).toBe(404);
    expect(answer.body.error.code).toBe('NOT_FOUND');
  });

  it.each([
    '/..%2f..%2f..%2fetc%2fpasswd',
    '/assets/..%2f..%2f..%2f..%2fetc%2fpasswd',
    '/%2e%2e/%2e%2e/etc/passwd',
    '/..\\..\\etc\\passwd',
    '//etc/passwd',
  ])('never serves a file outside the client folder for %s', async (path) => {
    const answer = await sendRaw(path);
    expect(answer.body).not.toContain('root:');
    expect([200, 403, 404]).toContain(answer.status);
    if (answer.status === 200) expect(answer.body).toContain('<title>Vantor Tarnhold</title>');
  });

  it('refuses an encoded path that climbs out with 403', async () => {
    const answer = await sendRaw('/..%2f..%2fetc%2fpasswd');
    expect(answer.status).toBe(403);
    expect(JSON.parse(answer.body)).toMatchObject({ error: { code: 'FORBIDDEN' } });
  });
});

describe('answers of the API', () => {
  it('names unknown endpoints and wrong verbs', async () => {
    const unknown = await harness.request<{ error: { code: string; message: string } }>(
      'GET',
      '/api/v1/nothing-here',
    );
    expect(unknown.status).toBe(404);
    expect(unknown.body.error.message).toBe('No endpoint GET /api/v1/nothing-here.');
    const wrong = await harness.request<{ error: { code: string } }>('PUT', '/api/v1/projects');
    expect(wrong.status).toBe(405);
    expect(wrong.headers.get('allow')).toBe('GET, POST');
  });

  it('refuses bodies that are not JSON, not shaped right, or not declared as JSON', async () => {
    const { access_token: token } = await harness.signIn();
    const broken = await harness.request<{ error: { code: string } }>('POST', '/api/v1/projects', {
      token,
      body: '{"name":',
    });
    expect(broken.status).toBe(400);
    expect(broken.body.error.code).toBe('BAD_REQUEST');

    const shaped = await harness.request<{
      error: { code: string; message: string; details: unknown[] };
    }>('POST', '/api/v1/projects', {
      token,
      body: { organization_id: 'x', name: '', slug: 'Not A Slug' },
    });
    expect(shaped.status).toBe(422);
    expect(shaped.body.error.code).toBe('VALIDATION_FAILED');
    expect(shaped.body.error.message).toMatch(
      /^The request body is not valid: name: must not be empty; slug: /,
    );
    expect(shaped.body.error.details).toHaveLength(2);

    const text = await harness.request('POST', '/api/v1/projects', {
      token,
      body: 'name=x',
      headers: { 'content-type': 'text/plain' },
    });
    expect(text.status).toBe(415);
  });

  it('puts a request id on every answer, in the header and in error bodies', async () => {
    for (const path of ['/health', '/api/v1/health', '/', '/api/v1/projects']) {
      const answer = await harness.request<{ error?: { request_id: string } }>('GET', path);
      const id = answer.headers.get('x-request-id');
      expect(id, path).toMatch(/^req_[0-9a-f]{16}$/);
      if (answer.body.error) expect(answer.body.error.request_id).toBe(id);
    }
  });

  it('reports its health at the root and under the API', async () => {
    for (const path of ['/health', '/api/v1/health']) {
      const answer = await harness.request<{ status: string; store: string }>('GET', path);
      expect(answer.body).toMatchObject({ status: 'ok', store: 'memory' });
    }
  });
});
