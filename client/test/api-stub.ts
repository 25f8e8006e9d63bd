import { vi } from 'vitest';
import { API_BASE_URL } from '../core/config';

export interface StubRequest {
  readonly method: string;
  /** Below the API base, with its query string. */
  readonly path: string;
  readonly body: unknown;
  readonly authorization: string | null;
}

/** An answer: a status with a JSON body, or a thrown value for a request that got none. */
export type StubAnswer = { readonly status: number; readonly body?: unknown } | Error;

export type StubHandler = (request: StubRequest) => StubAnswer | Promise<StubAnswer>;

/**
 * Replaces fetch with a table of "METHOD /path" handlers; an unknown route answers 404. Returns
 * the requests seen, in order.
 */
export function stubApi(routes: Record<string, StubHandler>): StubRequest[] {
  const seen: StubRequest[] = [];
  vi.stubGlobal('fetch', async (url: string, init: RequestInit = {}) => {
    const headers = new Headers(init.headers);
    const request: StubRequest = {
      method: init.method ?? 'GET',
      path: url.startsWith(API_BASE_URL) ? url.slice(API_BASE_URL.length) : url,
      body: typeof init.body === 'string' ? (JSON.parse(init.body) as unknown) : undefined,
      authorization: headers.get('Authorization'),
    };
    seen.push(request);
    const handler = routes[`${request.method} ${request.path.split('?')[0]}`];
    const answer = handler
      ? await handler(request)
      : { status: 404, body: { error: { code: 'NOT_FOUND', message: 'No such route' } } };
    if (answer instanceof Error) throw answer;
    return new Response(answer.body === undefined ? null : JSON.stringify(answer.body), {
      status: answer.status,
      headers: { 'content-type': 'application/json', 'x-request-id': 'req-stub' },
    });
  });
  return seen;
}

/** An error answer in the API's wire form. */
export const apiFailure = (status: number, code: string, message: string): StubAnswer => ({
  status,
  body: { error: { code, message, request_id: `req-${status}` } },
});
