import type { IncomingMessage, ServerResponse } from 'node:http';

/** The desktop app's document origin. */
export const APP_ORIGIN = 'tarnhold://localhost';
/** The client's development server. */
export const DEV_ORIGINS = ['http://127.0.0.1:1420', 'http://localhost:1420'];

const ALLOWED_METHODS = 'GET, POST, PUT, PATCH, DELETE, OPTIONS';
const ALLOWED_HEADERS = 'Authorization, Content-Type, Accept';

/**
 * The browser origins the sandbox trusts: the app, the dev server, its own address and any
 * configured extras. CORS, the realtime handshake and GitHub sign-in redirects all use it.
 */
export class OriginPolicy {
  constructor(
    /** The sandbox's own origins; known once it listens. */
    private readonly ownOrigins: () => string[],
    private readonly extraOrigins: string[],
  ) {}

  /** Whether the origin is the sandbox's own address: the only one its control endpoints obey. */
  isOwn(origin: string): boolean {
    return this.ownOrigins().includes(origin);
  }

  allows(origin: string): boolean {
    return [APP_ORIGIN, ...DEV_ORIGINS, ...this.ownOrigins(), ...this.extraOrigins].includes(
      origin,
    );
  }

  /** Adds the CORS headers for an allowed origin; answers whether the origin is allowed. */
  applyCors(req: IncomingMessage, res: ServerResponse): boolean {
    const origin = req.headers.origin;
    res.setHeader('vary', 'Origin');
    if (!origin || !this.allows(origin)) return false;
    res.setHeader('access-control-allow-origin', origin);
    res.setHeader('access-control-expose-headers', 'x-request-id');
    return true;
  }

  /** Answers a preflight request: 204 with the permissions, or 403 for an unknown origin. */
  answerPreflight(req: IncomingMessage, res: ServerResponse): 'allowed' | 'refused' {
    if (!this.applyCors(req, res)) return 'refused';
    res.setHeader('access-control-allow-methods', ALLOWED_METHODS);
    res.setHeader('access-control-allow-headers', ALLOWED_HEADERS);
    res.setHeader('access-control-max-age', '600');
    res.writeHead(204).end();
    return 'allowed';
  }
}
