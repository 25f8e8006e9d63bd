import type { ServerResponse } from 'node:http';
import type { ApiFailure } from './api-failure';

/** What a route answers: a status and a JSON body (none for 204). */
export interface Reply {
  status: number;
  /** Sent as JSON. */
  body?: unknown;
  /** Sent as it is, with the content type in `headers` (pages and redirects). */
  text?: string;
  headers?: Record<string, string>;
}

export const ok = (body: unknown): Reply => ({ status: 200, body });
export const created = (body: unknown): Reply => ({ status: 201, body });
export const noContent = (): Reply => ({ status: 204 });

export function sendReply(res: ServerResponse, reply: Reply): void {
  if (res.headersSent || res.destroyed) return;
  for (const [name, value] of Object.entries(reply.headers ?? {})) res.setHeader(name, value);
  if (reply.text !== undefined) {
    res
      .writeHead(reply.status, { 'content-length': Buffer.byteLength(reply.text) })
      .end(reply.text);
    return;
  }
  if (reply.body === undefined || reply.status === 204) {
    res.writeHead(reply.status).end();
    return;
  }
  const text = JSON.stringify(reply.body);
  res.writeHead(reply.status, {
    'content-type': 'application/json; charset=utf-8',
    'content-length': Buffer.byteLength(text),
    'cache-control': 'no-store',
  });
  res.end(text);
}

/** The error body every failure carries, with the request id the header also names. */
export function failureReply(failure: ApiFailure, requestId: string): Reply {
  return {
    status: failure.status,
    body: {
      error: {
        code: failure.code,
        message: failure.message,
        request_id: requestId,
        ...(failure.details ? { details: failure.details } : {}),
      },
    },
  };
}
