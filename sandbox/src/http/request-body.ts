import type { IncomingMessage } from 'node:http';
import type { z } from 'zod';
import { ApiFailure } from './api-failure';

const MAX_BODY_BYTES = 1024 * 1024;

/**
 * The request's body: parsed JSON, or the fields of a form post; undefined when it sent none.
 */
export async function readBody(req: IncomingMessage): Promise<unknown> {
  const chunks: Buffer[] = [];
  let size = 0;
  for await (const chunk of req) {
    const buffer = chunk as Buffer;
    size += buffer.length;
    if (size > MAX_BODY_BYTES) {
      throw new ApiFailure(413, 'PAYLOAD_TOO_LARGE', 'The request body is larger than 1 MiB.');
    }
    chunks.push(buffer);
  }
  const text = Buffer.concat(chunks).toString('utf8');
  if (text.trim() === '') return undefined;
  const type = req.headers['content-type'] ?? '';
  if (/^application\/x-www-form-urlencoded\b/i.test(type)) {
    return Object.fromEntries(new URLSearchParams(text));
  }
  if (type !== '' && !/\bjson\b/i.test(type)) {
    throw new ApiFailure(
      415,
      'UNSUPPORTED_MEDIA_TYPE',
      'Send the request body as application/json.',
    );
  }
  try {
    return JSON.parse(text) as unknown;
  } catch {
    throw ApiFailure.badRequest('The request body is not valid JSON.');
  }
}

/** Checks a body against its schema; a body that does not fit is refused with 422. */
export function parseBody<T extends z.ZodType>(schema: T, body: unknown): z.infer<T> {
  const result = schema.safeParse(body ?? {});
  if (result.success) return result.data;
  const details = result.error.issues.map((issue) => ({
    path: issue.path.map(String).join('.') || '(body)',
    message: issue.message,
  }));
  const summary = details.map((detail) => `${detail.path}: ${detail.message}`).join('; ');
  throw ApiFailure.invalid(`The request body is not valid: ${summary}.`, details);
}
