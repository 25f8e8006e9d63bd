// Placeholder until the sandbox lands: serves /health and the built client.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';

const port = Number(process.env.SANDBOX_PORT ?? 8787);
const host = process.env.SANDBOX_HOST ?? '127.0.0.1';
const clientDir =
  process.env.SANDBOX_CLIENT_DIR ?? fileURLToPath(new URL('../../client/dist', import.meta.url));
const types: Record<string, string> = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
};

const server = createServer((req, res) => {
  const path = new URL(req.url ?? '/', 'http://x').pathname;
  if (path === '/health') {
    res.writeHead(200, { 'content-type': 'application/json' }).end('{"status":"ok"}');
    return;
  }
  const file = normalize(join(clientDir, path));
  const target = file.startsWith(clientDir) && extname(file) ? file : join(clientDir, 'index.html');
  readFile(target)
    .catch(() => readFile(join(clientDir, 'index.html')))
    .then((body) => {
      res.writeHead(200, { 'content-type': types[extname(target)] ?? 'text/html' }).end(body);
    })
    .catch(() => res.writeHead(500).end());
});
server.on('error', (error: NodeJS.ErrnoException) => {
  if (error.code === 'EADDRINUSE') {
    console.error(
      `Port ${port} on ${host} is already in use: stop the other process or set SANDBOX_PORT.`,
    );
    process.exit(2);
  }
  throw error;
});
server.listen(port, host, () => console.log(`Sandbox listening on http://${host}:${port}`));
for (const signal of ['SIGINT', 'SIGTERM'] as const) process.on(signal, () => server.close());
