import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { setTimeout as delay } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';

const repoRoot = resolve(fileURLToPath(new URL('.', import.meta.url)), '../../..');

/**
 * The port of the platform API that the host under test was built for (its embedded client calls
 * it and its policy admits it): the test command picks a free one.
 */
export const desktopApiPort = Number(process.env.DESKTOP_API_PORT ?? 8787);

export interface RunningSandbox {
  stop(): Promise<void>;
}

/** True when nothing listens on the port of the loopback address. */
export function portFree(port: number): Promise<boolean> {
  return new Promise((done) => {
    const server = createServer();
    server.once('error', () => done(false));
    server.listen(port, '127.0.0.1', () => server.close(() => done(true)));
  });
}

/** Starts the sandbox API on the port and waits until it listens. */
export async function startSandbox(port: number): Promise<RunningSandbox> {
  const sandbox = spawn(join(repoRoot, 'node_modules/.bin/tsx'), ['sandbox/src/main.ts'], {
    cwd: repoRoot,
    env: { ...process.env, SANDBOX_PORT: String(port) },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let errors = '';
  sandbox.stderr.on('data', (chunk: Buffer) => (errors += chunk.toString()));
  const exited = new Promise<void>((done) => sandbox.once('exit', () => done()));
  const stop = async () => {
    if (sandbox.exitCode === null && sandbox.signalCode === null) sandbox.kill('SIGTERM');
    await exited;
  };
  const lines = createInterface({ input: sandbox.stdout });
  const listening = await Promise.race([
    new Promise<boolean>((done) =>
      lines.on('line', (line) => line.startsWith('Sandbox listening') && done(true)),
    ),
    exited.then(() => false),
    delay(60_000).then(() => false),
  ]);
  if (!listening) {
    await stop();
    throw new Error(`the sandbox did not start: ${errors.trim()}`);
  }
  return { stop };
}
