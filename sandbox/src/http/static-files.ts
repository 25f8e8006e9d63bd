import { readFile, realpath, stat } from 'node:fs/promises';
import type { IncomingMessage, ServerResponse } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { ApiFailure } from './api-failure';

const TYPES: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.map': 'application/json; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
  '.ttf': 'font/ttf',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8',
};

type Found = { kind: 'file'; path: string } | { kind: 'missing' };

/**
 * Serves the built client: files as they are, hashed assets with a long cache, and the entry
 * page for every other path so that client routes can be reloaded.
 */
export class ClientFiles {
  constructor(private readonly root: string) {}

  async serve(req: IncomingMessage, res: ServerResponse, pathname: string): Promise<void> {
    const found = await this.find(pathname);
    if (found.kind === 'file') {
      const immutable = pathname.startsWith('/assets/');
      return send(
        req,
        res,
        found.path,
        immutable ? 'public, max-age=31536000, immutable' : 'no-cache',
      );
    }
    // A missing asset is a broken build, not a route: answering HTML would hide it.
    if (pathname.startsWith('/assets/')) {
      throw ApiFailure.notFound(`No client asset at ${pathname}.`);
    }
    const entry = join(this.root, 'index.html');
    const exists = await stat(entry).then(
      (info) => info.isFile(),
      () => false,
    );
    if (!exists) {
      throw new ApiFailure(
        404,
        'CLIENT_NOT_BUILT',
        `The client is not built in ${this.root}: run "npm run build -w client" or set SANDBOX_CLIENT_DIR.`,
      );
    }
    return send(req, res, entry, 'no-cache');
  }

  private async find(pathname: string): Promise<Found> {
    let decoded: string;
    try {
      decoded = decodeURIComponent(pathname);
    } catch {
      throw ApiFailure.badRequest('The path is not valid percent-encoding.');
    }
    if (decoded.includes('\0')) throw ApiFailure.badRequest('The path contains a NUL character.');
    const root = await realpath(this.root).catch(() => null);
    if (!root) return { kind: 'missing' };
    const candidate = normalize(join(root, decoded));
    if (!isInside(root, candidate)) throw outside();
    const info = await stat(candidate).catch(() => null);
    if (!info?.isFile()) return { kind: 'missing' };
    // A link inside the folder must not lead out of it either.
    const real = await realpath(candidate);
    if (!isInside(root, real)) throw outside();
    return { kind: 'file', path: real };
  }
}

function isInside(root: string, path: string): boolean {
  return path === root || path.startsWith(root.endsWith(sep) ? root : root + sep);
}

function outside(): ApiFailure {
  return ApiFailure.forbidden('The path points outside the client folder.');
}

async function send(
  req: IncomingMessage,
  res: ServerResponse,
  path: string,
  cache: string,
): Promise<void> {
  const body = await readFile(path);
  res.writeHead(200, {
    'content-type': TYPES[extname(path).toLowerCase()] ?? 'application/octet-stream',
    'content-length': body.length,
    'cache-control': cache,
    'x-content-type-options': 'nosniff',
  });
  res.end(req.method === 'HEAD' ? undefined : body);
}
