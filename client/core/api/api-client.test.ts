// @vitest-environment node
import {
  createServer,
  type IncomingHttpHeaders,
  type Server,
  type ServerResponse,
} from 'node:http';
import type { AddressInfo } from 'node:net';
import {
  afterAll,
  afterEach,
  beforeAll,
  beforeEach,
  describe,
  expect,
  it,
  vi,
  type Mock,
} from 'vitest';
import { createApiClient, type ApiClient } from './api-client';
import { ApiError } from './api-error';

interface SeenRequest {
  readonly method: string;
  readonly url: string;
  readonly headers: IncomingHttpHeaders;
  readonly body: string;
}
type Handler = (request: SeenRequest, response: ServerResponse) => void;

let server: Server;
let base: string;
let seen: SeenRequest[];
let handle: Handler;

function reply(
  response: ServerResponse,
  status: number,
  body = '',
  headers: Record<string, string> = {},
): void {
  response.writeHead(status, headers);
  response.end(body);
}

function json(response: ServerResponse, status: number, value: unknown): void {
  reply(response, status, JSON.stringify(value), { 'Content-Type': 'application/json' });
}

/** What an API call settled with, so that rejections can be compared in tables. */
async function outcome(promise: Promise<unknown>): Promise<unknown> {
  try {
    return { value: await promise };
  } catch (error) {
    return error;
  }
}

beforeAll(async () => {
  server = createServer((request, response) => {
    let body = '';
    request.setEncoding('utf8');
    request.on('data', (chunk: string) => (body += chunk));
    request.on('end', () => {
      const entry = {
        method: request.method ?? '',
        url: request.url ?? '',
        headers: request.headers,
        body,
      };
      seen.push(entry);
      handle(entry, response);
    });
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  base = `http://127.0.0.1:${(server.address() as AddressInfo).port}/api/v1`;
});

afterAll(async () => {
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
});

let client: ApiClient;

beforeEach(() => {
  seen = [];
  handle = (_request, response) => json(response, 200, { ok: true });
  client = createApiClient(base);
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe('requests', () => {
  it('sends GET with the query, the JSON accept header, no body and no content type', async () => {
    await client.get('pull-requests', { project_id: 'p1', q: 'fix bug', author: null });
    const [request] = seen;
    expect(request?.method).toBe('GET');
    expect(request?.url).toBe('/api/v1/pull-requests?project_id=p1&q=fix+bug');
    expect(request?.headers.accept).toBe('application/json');
    expect(request?.headers['content-type']).toBeUndefined();
    expect(request?.headers.authorization).toBeUndefined();
    expect(request?.body).toBe('');
  });

  it.each([
    ['post', 'POST', (c: ApiClient) => c.post('/x'), '{}'],
    ['patch', 'PATCH', (c: ApiClient) => c.patch('/x'), '{}'],
    ['put', 'PUT', (c: ApiClient) => c.put('/x'), '{}'],
    ['post with a body', 'POST', (c: ApiClient) => c.post('/x', { a: 1 }), '{"a":1}'],
    ['del with a body', 'DELETE', (c: ApiClient) => c.del('/x', { a: 1 }), '{"a":1}'],
    ['request with a body', 'PUT', (c: ApiClient) => c.request('PUT', '/x', {}, [1]), '[1]'],
  ])('%s sends %s with the JSON body %s', async (_name, method, send, body) => {
    await send(client);
    expect(seen[0]).toMatchObject({ method, body });
    expect(seen[0]?.headers['content-type']).toBe('application/json');
  });

  it.each([
    ['del', (c: ApiClient) => c.del('/x')],
    ['request', (c: ApiClient) => c.request('POST', '/x')],
  ])('%s without a body sends no body and no content type', async (_name, send) => {
    await send(client);
    expect(seen[0]?.body).toBe('');
    expect(seen[0]?.headers['content-type']).toBeUndefined();
  });

  it('sends the bearer token after the caller headers, which cannot replace it', async () => {
    client.setTokenProvider(() => 'token-1');
    await client.post('/x', undefined, {
      headers: { 'X-Trace': 'abc', Authorization: 'Bearer forged', Accept: 'text/plain' },
    });
    const headers = seen[0]?.headers;
    expect(headers?.authorization).toBe('Bearer token-1');
    expect(headers?.['x-trace']).toBe('abc');
    expect(headers?.accept).toBe('text/plain');
    expect(headers?.['content-type']).toBe('application/json');
  });

  it.each(['/projects/', '/repositories/r1/branches/..'])(
    'refuses the malformed path %s without sending it',
    async (path) => {
      expect(await outcome(client.get(path))).toMatchObject({ code: 'INTERNAL_ERROR', status: 0 });
      expect(seen).toHaveLength(0);
    },
  );
});

describe('answers', () => {
  it.each([
    ['a 204', 204, '', undefined],
    ['an empty 200', 200, '', undefined],
    ['a JSON 200', 200, '{"items":[1,2]}', { items: [1, 2] }],
    ['a JSON null', 200, 'null', null],
  ])('%s resolves with its body', async (_name, status, body, expected) => {
    handle = (_request, response) => reply(response, status, body);
    await expect(client.get('/x')).resolves.toEqual(expected);
  });

  it('treats a success body that is not JSON as a network failure', async () => {
    handle = (_request, response) => reply(response, 200, '<html>');
    const error = await outcome(client.get('/x'));
    expect(error).toBeInstanceOf(ApiError);
    expect(error).toMatchObject({ code: 'NETWORK', status: 0 });
    expect((error as ApiError).message).toMatch(
      new RegExp(`^Could not reach the Vantor Tarnhold API at ${base}: .+`),
    );
  });
});

describe('error bodies', () => {
  const validation = { error: { code: 'VALIDATION', message: 'Title is required' } };
  it.each([
    ['non-JSON 404', 404, 'nope', {}, ['NOT_FOUND', 'Not Found', '']],
    [
      'non-JSON 500',
      500,
      '<html>',
      { 'x-request-id': 'h-1' },
      ['INTERNAL_ERROR', 'Internal Server Error', 'h-1'],
    ],
    [
      'code and message, id in the header',
      422,
      validation,
      { 'x-request-id': 'h-2' },
      ['VALIDATION', 'Title is required', 'h-2'],
    ],
    [
      'no code',
      422,
      { error: { message: 'Title is required' } },
      {},
      ['INTERNAL_ERROR', 'Title is required', ''],
    ],
    [
      'id in body and header',
      409,
      { error: { code: 'CONFLICT', message: 'Taken', request_id: 'b-1' } },
      { 'x-request-id': 'h-3' },
      ['CONFLICT', 'Taken', 'b-1'],
    ],
    [
      'an empty error object',
      503,
      { error: {} },
      {},
      ['INTERNAL_ERROR', 'Service Unavailable', ''],
    ],
    ['an error that is text', 400, { error: 'bad' }, {}, ['INTERNAL_ERROR', 'Bad Request', '']],
    ['no error member', 404, { message: 'gone' }, {}, ['NOT_FOUND', 'Not Found', '']],
    ['a JSON null', 400, null, {}, ['INTERNAL_ERROR', 'Bad Request', '']],
    [
      'members of the wrong type',
      400,
      { error: { code: 7, message: ['x'] } },
      {},
      ['INTERNAL_ERROR', 'Bad Request', ''],
    ],
  ] as const)('%s', async (_name, status, body, headers, [code, message, requestId]) => {
    handle = (_request, response) =>
      reply(response, status, typeof body === 'string' ? body : JSON.stringify(body), headers);
    const error = await outcome(client.get('/x'));
    expect(error).toBeInstanceOf(ApiError);
    expect(error).toMatchObject({ code, message, requestId, status });
  });

  // A real server always sends a reason phrase, so the empty one comes from a stubbed fetch.
  it.each([
    [500, 'INTERNAL_ERROR'],
    [404, 'NOT_FOUND'],
  ])('an unreadable %i without status text says which status failed', async (status, code) => {
    vi.stubGlobal('fetch', () => Promise.resolve(new Response('oops', { status, statusText: '' })));
    const error = await outcome(client.get('/x'));
    expect(error).toMatchObject({ code, message: `Request failed with status ${status}` });
  });
});

describe('time-out', () => {
  beforeEach(() => {
    handle = () => undefined; // never answers
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
  });

  it('fails after 10 s with a retryable network error naming the time-out and the base', async () => {
    const settled = outcome(client.get('/slow'));
    let done = false;
    void settled.then(() => (done = true));
    await vi.advanceTimersByTimeAsync(9_999);
    expect(done).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    const error = await settled;
    expect(error).toBeInstanceOf(ApiError);
    expect(error).toMatchObject({
      code: 'NETWORK',
      status: 0,
      retryable: true,
      message: `The Vantor Tarnhold API did not answer within 10s (${base}).`,
    });
  });

  it('honours a time-out of the caller, rounded to whole seconds', async () => {
    const settled = outcome(client.get('/slow', undefined, { timeoutMs: 1_500 }));
    await vi.advanceTimersByTimeAsync(1_500);
    expect(await settled).toMatchObject({
      message: `The Vantor Tarnhold API did not answer within 2s (${base}).`,
    });
  });
});

describe('failures without an answer', () => {
  it('reports a refused connection with the base and the underlying message', async () => {
    const probe = createServer();
    await new Promise<void>((resolve) => probe.listen(0, '127.0.0.1', resolve));
    const deadBase = `http://127.0.0.1:${(probe.address() as AddressInfo).port}/api/v1`;
    await new Promise((resolve) => probe.close(resolve));

    const error = await outcome(createApiClient(deadBase).get('/x'));
    expect(error).toBeInstanceOf(ApiError);
    expect(error).toMatchObject({ code: 'NETWORK', status: 0 });
    expect((error as ApiError).message).toMatch(
      new RegExp(`^Could not reach the Vantor Tarnhold API at ${deadBase}: .+`),
    );
  });

  it.each([
    ['an error', new Error('vault locked'), 'vault locked'],
    ['a non-error value', 'boom', 'The request failed before it reached the API.'],
  ])('turns %s thrown before the request into a network error', async (_name, thrown, message) => {
    client.setTokenProvider(() => {
      // eslint-disable-next-line @typescript-eslint/only-throw-error -- the case under test
      throw thrown;
    });
    expect(await outcome(client.get('/x'))).toMatchObject({ code: 'NETWORK', status: 0, message });
  });

  it('ends the sentence with a full stop when the failure has no message', async () => {
    vi.stubGlobal('fetch', () => Promise.reject(new TypeError('')));
    expect(await outcome(client.get('/x'))).toMatchObject({
      message: `Could not reach the Vantor Tarnhold API at ${base}.`,
    });
  });
});

describe("the caller's abort", () => {
  it.each([
    ['during the request', false],
    ['before the request', true],
  ])('passes the raw abort failure through when aborted %s', async (_name, early) => {
    handle = () => undefined;
    const unauthorized = vi.fn();
    client.setUnauthorizedHandler(unauthorized);
    const controller = new AbortController();
    if (early) controller.abort();
    const settled = outcome(client.get('/slow', undefined, { signal: controller.signal }));
    controller.abort();
    const error = await settled;
    expect(error).not.toBeInstanceOf(ApiError);
    expect(error).toMatchObject({ name: 'AbortError' });
    expect(unauthorized).not.toHaveBeenCalled();
  });
});

describe('getOptional', () => {
  it('gives null for a 404 and the body otherwise', async () => {
    handle = (request, response) =>
      request.url.endsWith('/missing') ? reply(response, 404) : json(response, 200, { id: 1 });
    await expect(client.getOptional('/missing')).resolves.toBeNull();
    await expect(client.getOptional('/present')).resolves.toEqual({ id: 1 });
  });

  it('still fails on a 403', async () => {
    handle = (_request, response) => reply(response, 403);
    expect(await outcome(client.getOptional('/secret'))).toMatchObject({
      status: 403,
      forbidden: true,
    });
  });
});

describe('authentication recovery', () => {
  let token: string | null;
  let refreshes: number;
  let unauthorized: Mock<() => void>;

  /** Answers 401 to anything but the fresh token; the refresh endpoint answers after a pause. */
  function serve(refreshAnswer: { status: number; body: unknown }): void {
    handle = (request, response) => {
      if (request.url.endsWith('/auth/refresh')) {
        refreshes += 1;
        setTimeout(() => json(response, refreshAnswer.status, refreshAnswer.body), 30);
      } else if (request.headers.authorization === 'Bearer fresh') {
        json(response, 200, { url: request.url });
      } else {
        json(response, 401, { error: { code: 'UNAUTHENTICATED', message: 'Token expired' } });
      }
    };
  }

  beforeEach(() => {
    token = 'stale';
    refreshes = 0;
    unauthorized = vi.fn(() => {
      token = null;
    });
    client.setTokenProvider(() => token);
    client.setUnauthorizedHandler(unauthorized);
    // Like the session store: ask the server, keep the new token, yield nothing on failure.
    client.setRefreshHandler(async () => {
      try {
        const answer = await client.post<{ access_token: string }>('/auth/refresh', {});
        token = answer.access_token;
        return token;
      } catch {
        return null;
      }
    });
  });

  const tenRequests = () =>
    Array.from({ length: 10 }, (_, index) => outcome(client.get(`/items/${index}`)));

  it('refreshes once for ten requests failing at once and retries each once', async () => {
    serve({ status: 200, body: { access_token: 'fresh' } });
    const results = await Promise.all(tenRequests());
    expect(results).toEqual(
      Array.from({ length: 10 }, (_, index) => ({ value: { url: `/api/v1/items/${index}` } })),
    );
    expect(refreshes).toBe(1);
    const retries = seen.filter((r) => r.url.includes('/items/'));
    expect(retries.filter((r) => r.headers.authorization === 'Bearer stale')).toHaveLength(10);
    expect(retries.filter((r) => r.headers.authorization === 'Bearer fresh')).toHaveLength(10);
    expect(unauthorized).not.toHaveBeenCalled();
  });

  it('ends the session once when the refresh yields nothing, and all ten fail with 401', async () => {
    serve({
      status: 401,
      body: { error: { code: 'UNAUTHENTICATED', message: 'Refresh refused' } },
    });
    const results = await Promise.all(tenRequests());
    for (const result of results) {
      expect(result).toBeInstanceOf(ApiError);
      expect(result).toMatchObject({ status: 401, message: 'Token expired' });
    }
    expect(refreshes).toBe(1);
    expect(unauthorized).toHaveBeenCalledTimes(1);
    expect(seen.filter((r) => r.url.includes('/items/'))).toHaveLength(10);
  });

  it('retries at once without a refresh when another call changed the token meanwhile', async () => {
    const refresh = vi.fn(() => Promise.resolve('unused'));
    client.setRefreshHandler(refresh);
    handle = (request, response) => {
      if (request.headers.authorization === 'Bearer fresh') return json(response, 200, 'ok');
      token = 'fresh'; // another call refreshed while this one was on the wire
      json(response, 401, {});
    };
    await expect(client.get('/x')).resolves.toBe('ok');
    expect(refresh).not.toHaveBeenCalled();
  });

  it('gives up after one retry: the session ends and the retry’s 401 is the failure', async () => {
    client.setRefreshHandler(() => Promise.resolve((token = 'still-bad')));
    handle = (request, response) =>
      json(response, 401, {
        error: { code: 'DENIED', message: `for ${request.headers.authorization}` },
      });
    const error = await outcome(client.get('/x'));
    expect(error).toMatchObject({ status: 401, message: 'for Bearer still-bad' });
    expect(seen).toHaveLength(2);
    expect(unauthorized).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['a refresh function that throws', () => Promise.reject(new Error('offline'))],
    ['no refresh function', null],
  ])('ends the session with %s', async (_name, refresh) => {
    client.setRefreshHandler(refresh);
    handle = (_request, response) => json(response, 401, {});
    expect(await outcome(client.get('/x'))).toMatchObject({ status: 401 });
    expect(unauthorized).toHaveBeenCalledTimes(1);
    expect(seen).toHaveLength(1);
  });

  it.each(['/auth/login', 'auth/oauth/github/callback'])(
    'lets a 401 from %s through without refresh or sign-out',
    async (path) => {
      const refresh = vi.fn(() => Promise.resolve('fresh'));
      client.setRefreshHandler(refresh);
      handle = (_request, response) =>
        json(response, 401, { error: { code: 'INVALID_CREDENTIALS', message: 'Wrong password' } });
      expect(await outcome(client.post(path, { email: 'a@b.c' }))).toMatchObject({
        status: 401,
        code: 'INVALID_CREDENTIALS',
        message: 'Wrong password',
      });
      expect(refresh).not.toHaveBeenCalled();
      expect(unauthorized).not.toHaveBeenCalled();
    },
  );
});
