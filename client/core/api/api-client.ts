import { API_BASE_URL } from '../config';
import { checkedPath } from './api-path';
import { ApiError } from './api-error';
import { readErrorBody } from './error-body';
import { buildQueryString, type QueryParams } from './query-string';

export interface RequestOptions {
  /** Overrides the default time-out of 10 s. */
  readonly timeoutMs?: number;
  /** The caller's abort: its failure is passed on unchanged so that the caller can ignore it. */
  readonly signal?: AbortSignal;
  /** Extra headers, sent after "Accept" and before "Content-Type" and "Authorization". */
  readonly headers?: Readonly<Record<string, string>>;
}

export type TokenProvider = () => string | null | undefined;
export type RefreshHandler = () => Promise<string | null | undefined>;
export type UnauthorizedHandler = () => void;

export const DEFAULT_TIMEOUT_MS = 10_000;

export interface ApiClient {
  get: <T>(path: string, query?: QueryParams, options?: RequestOptions) => Promise<T>;
  /** Like `get`, but a 404 gives null. */
  getOptional: <T>(
    path: string,
    query?: QueryParams,
    options?: RequestOptions,
  ) => Promise<T | null>;
  /** Sends "{}" when no body is given. */
  post: <T>(path: string, body?: unknown, options?: RequestOptions) => Promise<T>;
  patch: <T>(path: string, body?: unknown, options?: RequestOptions) => Promise<T>;
  put: <T>(path: string, body?: unknown, options?: RequestOptions) => Promise<T>;
  /** Sends a body only when one is given. */
  del: <T>(path: string, body?: unknown, options?: RequestOptions) => Promise<T>;
  request: <T>(
    method: string,
    path: string,
    query?: QueryParams,
    body?: unknown,
    options?: RequestOptions,
  ) => Promise<T>;
  setTokenProvider: (provider: TokenProvider) => void;
  setRefreshHandler: (handler: RefreshHandler | null) => void;
  setUnauthorizedHandler: (handler: UnauthorizedHandler | null) => void;
}

interface Call {
  readonly method: string;
  /** Checked, with its leading "/". */
  readonly path: string;
  readonly query: QueryParams | undefined;
  readonly body: unknown;
  readonly options: RequestOptions;
}

/** Authentication paths answer 401 for wrong credentials; that must not end or refresh a session. */
function isAuthenticationPath(path: string): boolean {
  return path.startsWith('/auth/');
}

function errorMessageOf(error: unknown): string {
  return error instanceof Error ? error.message : '';
}

function isAbort(error: unknown): boolean {
  return error instanceof Error && error.name === 'AbortError';
}

export function createApiClient(baseUrl: string): ApiClient {
  let tokenProvider: TokenProvider = () => null;
  let refreshHandler: RefreshHandler | null = null;
  let unauthorizedHandler: UnauthorizedHandler | null = null;
  let recovery: Promise<string | null> | null = null;

  const currentToken = (): string => tokenProvider() ?? '';

  function requestInit({ method, body, options }: Call): RequestInit {
    const headers = new Headers({ Accept: 'application/json' });
    for (const [name, value] of Object.entries(options.headers ?? {})) headers.set(name, value);
    if (body !== undefined) headers.set('Content-Type', 'application/json');
    const token = currentToken();
    if (token !== '') headers.set('Authorization', `Bearer ${token}`);
    // Authentication is the bearer header alone; cookies are never sent.
    const text = body === undefined ? undefined : JSON.stringify(body);
    return { method, headers, body: text, credentials: 'omit' };
  }

  /** One request and its answer; fails only with an `ApiError` or the caller's own abort. */
  async function exchange(call: Call): Promise<unknown> {
    const url = `${baseUrl}${call.path}${buildQueryString(call.query)}`;
    const init = requestInit(call);
    const requested = call.options.timeoutMs;
    const timeoutMs =
      requested !== undefined && Number.isFinite(requested) && requested > 0
        ? requested
        : DEFAULT_TIMEOUT_MS;

    const controller = new AbortController();
    let timedOut = false;
    const timer = setTimeout(() => {
      timedOut = true;
      controller.abort();
    }, timeoutMs);
    const callerSignal = call.options.signal;
    const followCaller = () => controller.abort(callerSignal?.reason);
    if (callerSignal?.aborted) followCaller();
    else callerSignal?.addEventListener('abort', followCaller, { once: true });

    try {
      const response = await fetch(url, { ...init, signal: controller.signal });
      if (!response.ok) throw await readErrorBody(response);
      if (response.status === 204) return undefined;
      const text = await response.text();
      return text === '' ? undefined : (JSON.parse(text) as unknown);
    } catch (failure) {
      if (failure instanceof ApiError || callerSignal?.aborted) throw failure;
      if (timedOut || isAbort(failure)) {
        const seconds = Math.round(timeoutMs / 1000);
        throw new ApiError(
          'NETWORK',
          `The Vantor Tarnhold API did not answer within ${seconds}s (${baseUrl}).`,
        );
      }
      const detail = errorMessageOf(failure);
      throw new ApiError(
        'NETWORK',
        `Could not reach the Vantor Tarnhold API at ${baseUrl}${detail ? `: ${detail}` : '.'}`,
      );
    } finally {
      clearTimeout(timer);
      callerSignal?.removeEventListener('abort', followCaller);
    }
  }

  // A failing refresh counts as no token.
  async function refreshToken(): Promise<string | null> {
    try {
      return (await refreshHandler?.()) || null;
    } catch {
      return null;
    }
  }

  /**
   * One refresh for every call that meets a 401 meanwhile. When it yields no token the session
   * is over: the unauthorized handler runs once for the whole group, not once per call.
   */
  function recoverSession(): Promise<string | null> {
    recovery ??= (async () => {
      const token = await refreshToken();
      if (token === null) unauthorizedHandler?.();
      return token;
    })().finally(() => {
      recovery = null;
    });
    return recovery;
  }

  /** The exchange with the one retry after a 401 that a refreshed token may cure. */
  async function send(call: Call, retryAllowed: boolean): Promise<unknown> {
    const tokenBefore = currentToken();
    try {
      return await exchange(call);
    } catch (failure) {
      if (!(failure instanceof ApiError) || failure.status !== 401) throw failure;
      const authPath = isAuthenticationPath(call.path);
      if (!retryAllowed || authPath || call.options.signal?.aborted) {
        if (!authPath) unauthorizedHandler?.();
        throw failure;
      }
      const tokenNow = currentToken();
      // Another call refreshed meanwhile: try again with its token.
      if (tokenNow !== '' && tokenNow !== tokenBefore) return send(call, false);
      // The session ended meanwhile; the handler already ran for it.
      if (tokenNow === '' && tokenBefore !== '') throw failure;
      if ((await recoverSession()) !== null) return send(call, false);
      throw failure;
    }
  }

  async function call<T>(
    method: string,
    path: string,
    query: QueryParams | undefined,
    body: unknown,
    options: RequestOptions = {},
  ): Promise<T> {
    try {
      const checked = checkedPath(path);
      if (checked === null) {
        throw new ApiError('INTERNAL_ERROR', `The request path "${path}" is not valid.`);
      }
      return (await send({ method, path: checked, query, body, options }, true)) as T;
    } catch (failure) {
      // Failures outside the exchange itself, such as a token provider that throws.
      if (options.signal?.aborted || failure instanceof ApiError) throw failure;
      if (failure instanceof Error) throw new ApiError('NETWORK', failure.message);
      throw new ApiError('NETWORK', 'The request failed before it reached the API.');
    }
  }

  return {
    get: (path, query, options) => call('GET', path, query, undefined, options),
    getOptional: async <T>(path: string, query?: QueryParams, options?: RequestOptions) => {
      try {
        return await call<T>('GET', path, query, undefined, options);
      } catch (failure) {
        if (failure instanceof ApiError && failure.status === 404) return null;
        throw failure;
      }
    },
    post: (path, body, options) => call('POST', path, undefined, body ?? {}, options),
    patch: (path, body, options) => call('PATCH', path, undefined, body ?? {}, options),
    put: (path, body, options) => call('PUT', path, undefined, body ?? {}, options),
    del: (path, body, options) => call('DELETE', path, undefined, body, options),
    request: (method, path, query, body, options) => call(method, path, query, body, options),
    setTokenProvider: (provider) => {
      tokenProvider = provider;
    },
    setRefreshHandler: (handler) => {
      refreshHandler = handler;
    },
    setUnauthorizedHandler: (handler) => {
      unauthorizedHandler = handler;
    },
  };
}

/** The only way to the platform API. */
export const apiClient = createApiClient(API_BASE_URL);

// The session store plugs itself in through these at start-up.
export const { setTokenProvider, setRefreshHandler, setUnauthorizedHandler } = apiClient;
