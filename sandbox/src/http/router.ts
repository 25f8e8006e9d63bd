import type { User } from '../data/records';
import type { Actor } from '../domain/feed';
import type { Platform } from '../domain/platform';
import { ApiFailure } from './api-failure';
import type { Query } from './query';
import type { Reply } from './reply';

export type Method = 'GET' | 'POST' | 'PUT' | 'PATCH' | 'DELETE';

/** What a route handler is given about its request. */
export interface RequestContext {
  platform: Platform;
  params: Record<string, string>;
  query: Query;
  /** The parsed JSON body, or undefined when none was sent. */
  body: unknown;
  ip: string;
  userAgent: string;
  /** The bearer token of the request, if it sent one. */
  bearer: string | null;
  /** The origin the sandbox serves under, for addresses it hands out. */
  serverOrigin: string;
  /** The browser origin the request came from, if any. */
  origin: string | null;
}

export interface SignedInContext extends RequestContext {
  user: User;
  actor: Actor;
}

export type Route =
  | {
      method: Method;
      pattern: string;
      public: true;
      handle(ctx: RequestContext): Reply | Promise<Reply>;
    }
  | {
      method: Method;
      pattern: string;
      public?: false;
      handle(ctx: SignedInContext): Reply | Promise<Reply>;
    };

export function route(
  method: Method,
  pattern: string,
  handle: (ctx: SignedInContext) => Reply | Promise<Reply>,
): Route {
  return { method, pattern, handle };
}

export function publicRoute(
  method: Method,
  pattern: string,
  handle: (ctx: RequestContext) => Reply | Promise<Reply>,
): Route {
  return { method, pattern, public: true, handle };
}

interface Compiled {
  route: Route;
  segments: string[];
}

export type RouteMatch =
  | { kind: 'found'; route: Route; params: Record<string, string> }
  | { kind: 'wrong-method'; allowed: Method[] }
  | { kind: 'none' };

/** Finds the route of a method and path; ":name" segments become parameters. */
export class Router {
  private readonly compiled: Compiled[];

  constructor(routes: Route[]) {
    this.compiled = routes.map((route) => ({
      route,
      segments: route.pattern.split('/').filter(Boolean),
    }));
  }

  match(method: string, path: string): RouteMatch {
    const segments = path.split('/').filter(Boolean);
    const allowed: Method[] = [];
    for (const { route, segments: pattern } of this.compiled) {
      const params = matchSegments(pattern, segments);
      if (!params) continue;
      if (route.method === method) return { kind: 'found', route, params };
      allowed.push(route.method);
    }
    return allowed.length > 0 ? { kind: 'wrong-method', allowed } : { kind: 'none' };
  }
}

function matchSegments(pattern: string[], segments: string[]): Record<string, string> | null {
  if (pattern.length !== segments.length) return null;
  const params: Record<string, string> = {};
  for (let i = 0; i < pattern.length; i++) {
    const expected = pattern[i] as string;
    const actual = segments[i] as string;
    if (expected.startsWith(':')) params[expected.slice(1)] = decodeSegment(actual);
    else if (expected !== actual) return null;
  }
  return params;
}

function decodeSegment(segment: string): string {
  try {
    return decodeURIComponent(segment);
  } catch {
    throw ApiFailure.badRequest(`The path segment "${segment}" is not valid percent-encoding.`);
  }
}
