import { randomBytes } from 'node:crypto';
import type { IncomingMessage, ServerResponse } from 'node:http';
import type { TokenStore } from '../auth/token-store';
import type { Platform } from '../domain/platform';
import { ApiFailure } from './api-failure';
import type { ClientFiles } from './static-files';
import type { OriginPolicy } from './origins';
import { Query } from './query';
import { readBody } from './request-body';
import { failureReply, ok, sendReply, type Reply } from './reply';
import type { RequestContext, Router, SignedInContext } from './router';

export const API_PREFIX = '/api/v1';

export interface HandlerParts {
  platform: Platform;
  api: Router;
  /** Test-only control routes; null unless the control endpoints are enabled. */
  control: Router | null;
  /** Pages outside the API (the GitHub consent page). */
  pages: Router;
  tokens: TokenStore;
  origins: OriginPolicy;
  client: ClientFiles;
  serverOrigin: () => string;
  /** Requests held open by the time-out fault, released when the sandbox stops. */
  held: Set<ServerResponse>;
  /** Called after a request that may have changed state. */
  changed: () => void;
  health: () => unknown;
  log: (line: string) => void;
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** The one entry point of every HTTP request. */
export function createRequestHandler(parts: HandlerParts) {
  return (req: IncomingMessage, res: ServerResponse): void => {
    const requestId = `req_${randomBytes(8).toString('hex')}`;
    const started = Date.now();
    res.setHeader('x-request-id', requestId);
    if (parts.platform.settings.logRequests) {
      res.once('finish', () => {
        // The path only: query strings may carry tokens.
        const path = (req.url ?? '/').split('?')[0];
        parts.log(`${req.method} ${path} ${res.statusCode} ${Date.now() - started}ms`);
      });
    }
    handle(parts, req, res).catch((error: unknown) => {
      sendReply(res, failureReply(toFailure(error, parts.log, req), requestId));
    });
  };
}

function toFailure(error: unknown, log: (line: string) => void, req: IncomingMessage): ApiFailure {
  if (error instanceof ApiFailure) return error;
  // Only the method and path are logged: queries and bodies may carry secrets.
  log(
    `Unexpected failure on ${req.method} ${(req.url ?? '/').split('?')[0]}: ${String(error instanceof Error ? error.stack : error)}`,
  );
  return new ApiFailure(500, 'INTERNAL_ERROR', 'The sandbox failed to handle this request.');
}

async function handle(
  parts: HandlerParts,
  req: IncomingMessage,
  res: ServerResponse,
): Promise<void> {
  const url = requestUrl(req);
  const path = url.pathname;
  const method = req.method ?? 'GET';

  if (method === 'OPTIONS') {
    if (parts.origins.answerPreflight(req, res) === 'refused') {
      throw ApiFailure.forbidden(
        `The origin ${req.headers.origin ?? '(none)'} may not call this sandbox.`,
      );
    }
    return;
  }
  parts.origins.applyCors(req, res);

  if (path === '/health') return sendReply(res, ok(parts.health()));
  if (path === '/__sandbox' || path.startsWith('/__sandbox/')) {
    if (!parts.control)
      throw ApiFailure.notFound(
        'The control endpoints are off: start the sandbox with SANDBOX_CONTROL=1.',
      );
    // Tests call these without an Origin; a page elsewhere in the same browser sends its own,
    // and must not reset or fault the sandbox behind the user's back.
    const origin = req.headers.origin;
    if (origin !== undefined && !parts.origins.isOwn(origin))
      throw ApiFailure.forbidden(`The origin ${origin} may not use the control endpoints.`);
    return dispatch(parts, parts.control, req, res, url, path);
  }
  if (path === '/api' || path.startsWith('/api/')) {
    if (!path.startsWith(`${API_PREFIX}/`))
      throw ApiFailure.notFound(`No endpoint ${method} ${path}.`);
    if (await injectFault(parts, req, res)) return;
    await dispatch(parts, parts.api, req, res, url, path.slice(API_PREFIX.length));
    if (method !== 'GET') parts.changed();
    return;
  }
  const page = parts.pages.match(method, path);
  if (page.kind !== 'none') return dispatch(parts, parts.pages, req, res, url, path);
  if (method !== 'GET' && method !== 'HEAD') {
    throw new ApiFailure(405, 'METHOD_NOT_ALLOWED', `Only GET and HEAD are served at ${path}.`);
  }
  await parts.client.serve(req, res, path);
}

/** The request's address; the target is always read as a path, never as another host. */
function requestUrl(req: IncomingMessage): URL {
  const target = req.url ?? '/';
  try {
    return new URL(`http://sandbox.invalid${target.startsWith('/') ? target : `/${target}`}`);
  } catch {
    throw ApiFailure.badRequest('The request target is not a valid path.');
  }
}

/** Applies the configured faults; answers true when the request was taken over by one. */
async function injectFault(
  parts: HandlerParts,
  req: IncomingMessage,
  res: ServerResponse,
): Promise<boolean> {
  const { faults, outcomes } = parts.platform;
  if (faults.latency_ms > 0) await sleep(faults.latency_ms);
  if (faults.drop_rate > 0 && outcomes.chance(faults.drop_rate)) {
    req.socket.destroy();
    return true;
  }
  if (faults.timeout_rate > 0 && outcomes.chance(faults.timeout_rate)) {
    parts.held.add(res);
    res.once('close', () => parts.held.delete(res));
    return true;
  }
  if (faults.error_rate > 0 && outcomes.chance(faults.error_rate)) {
    throw new ApiFailure(
      503,
      'SERVICE_UNAVAILABLE',
      'The sandbox failed this request on purpose (error_rate fault).',
    );
  }
  return false;
}

async function dispatch(
  parts: HandlerParts,
  router: Router,
  req: IncomingMessage,
  res: ServerResponse,
  url: URL,
  path: string,
): Promise<void> {
  const method = req.method ?? 'GET';
  const match = router.match(method, path);
  if (match.kind === 'none') throw ApiFailure.notFound(`No endpoint ${method} ${url.pathname}.`);
  if (match.kind === 'wrong-method') {
    res.setHeader('allow', match.allowed.join(', '));
    throw new ApiFailure(
      405,
      'METHOD_NOT_ALLOWED',
      `${url.pathname} does not answer ${method}; it answers ${match.allowed.join(', ')}.`,
    );
  }
  const body = method === 'GET' || method === 'HEAD' ? undefined : await readBody(req);
  const authorization = req.headers.authorization ?? '';
  const context: RequestContext = {
    platform: parts.platform,
    params: match.params,
    query: new Query(url.searchParams),
    body,
    ip: req.socket.remoteAddress ?? '',
    userAgent: req.headers['user-agent'] ?? '',
    bearer: /^Bearer\s+(\S+)$/i.exec(authorization)?.[1] ?? null,
    serverOrigin: parts.serverOrigin(),
    origin: req.headers.origin ?? null,
  };
  const reply: Reply = match.route.public
    ? await match.route.handle(context)
    : await match.route.handle(signIn(parts, context));
  sendReply(res, reply);
}

function signIn(parts: HandlerParts, context: RequestContext): SignedInContext {
  if (!context.bearer)
    throw ApiFailure.unauthorized('Sign in first: this endpoint needs a bearer token.');
  if (parts.platform.faults.unauthorized) {
    throw ApiFailure.unauthorized('The access token has expired.', 'TOKEN_EXPIRED');
  }
  const result = parts.tokens.authenticate(context.bearer);
  if (!result.ok) {
    if (result.reason === 'expired')
      throw ApiFailure.unauthorized('The access token has expired.', 'TOKEN_EXPIRED');
    if (result.reason === 'revoked')
      throw ApiFailure.unauthorized('This session has ended; sign in again.');
    throw ApiFailure.unauthorized('The access token is not valid.');
  }
  const user = parts.platform.store.users.get(result.userId);
  if (!user) throw ApiFailure.unauthorized('The account of this session no longer exists.');
  return { ...context, user, actor: { user, ip: context.ip, userAgent: context.userAgent } };
}
