import { spawn, type ChildProcess } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { createServer, connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { setTimeout as delay } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { startPrivateBus, type PrivateBus, type SecretService } from './session-bus';
import { WebDriverSession } from './webdriver';

const repoRoot = resolve(fileURLToPath(new URL('.', import.meta.url)), '../../..');

export const hostBinary =
  process.env.VANTOR_HOST_BINARY ?? join(repoRoot, 'build/host-test/vantor-tarnhold-desktop');

export function freePort(): Promise<number> {
  return new Promise((done, failed) => {
    const server = createServer();
    server.once('error', failed);
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      server.close(() => done(typeof address === 'object' && address ? address.port : 0));
    });
  });
}

export async function waitFor(
  what: string,
  check: () => boolean | Promise<boolean>,
  ms = 30_000,
): Promise<void> {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    if (
      await Promise.resolve()
        .then(check)
        .catch(() => false)
    )
      return;
    await delay(100);
  }
  throw new Error(`timed out waiting for ${what}`);
}

function accepts(port: number): Promise<boolean> {
  return new Promise((done) => {
    const socket = connect(port, '127.0.0.1');
    socket.once('connect', () => {
      socket.destroy();
      done(true);
    });
    socket.once('error', () => done(false));
  });
}

export interface RunningHost {
  readonly session: WebDriverSession;
  /** The host's process id, and the address of the session bus it was given. */
  readonly pid: number;
  readonly busAddress: string;
  /** Everything the host wrote to standard output so far. */
  output(): string;
  /** The exit status once the host process ends. */
  readonly exited: Promise<number | null>;
  stop(): Promise<void>;
}

export interface LaunchOptions {
  /** What answers the host's credential store; by default nothing, so it keeps a file. */
  readonly secrets?: SecretService;
  /** Whether the host's accessibility tree is published on its bus, as in a desktop session. */
  readonly accessibility?: boolean;
}

/**
 * Starts the test build of the host on its own and attaches WebKitWebDriver to it, so the
 * test sees the real process: its standard output and its exit status. The host gets a
 * temporary home and a session bus of its own, so it touches nothing of the user's.
 */
export async function launchHost(
  env: Record<string, string> = {},
  { secrets = 'none', accessibility = false }: LaunchOptions = {},
): Promise<RunningHost> {
  if (!existsSync(hostBinary)) {
    throw new Error(`no host test build at ${hostBinary}; run cmake --build --preset test`);
  }
  const inspectorPort = await freePort();
  const driverPort = await freePort();
  const home = mkdtempSync(join(tmpdir(), 'vantor-desktop-'));
  let bus: PrivateBus;
  try {
    bus = await startPrivateBus(home, { secrets, accessibility });
  } catch (error) {
    rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    throw error;
  }
  let stdout = '';
  const host: ChildProcess = spawn(hostBinary, ['--automation'], {
    env: {
      ...process.env,
      WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspectorPort}`,
      HOME: home,
      XDG_DATA_HOME: join(home, 'data'),
      XDG_CACHE_HOME: join(home, 'cache'),
      XDG_CONFIG_HOME: join(home, 'config'),
      DBUS_SESSION_BUS_ADDRESS: bus.address,
      // The engine's processes outlive the host by a moment; keep them from writing a cache then.
      MESA_SHADER_CACHE_DISABLE: 'true',
      NO_COLOR: '1',
      ...env,
    },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  host.stdout?.on('data', (chunk: Buffer) => (stdout += chunk.toString()));
  // The engine's own warnings; kept out of the test output.
  host.stderr?.resume();
  const exited = new Promise<number | null>((done) => host.once('exit', (code) => done(code)));

  let driver: ChildProcess | undefined;
  const cleanUp = async () => {
    driver?.kill();
    if (host.exitCode === null && host.signalCode === null) host.kill();
    await exited;
    await bus.stop();
    rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  };
  try {
    // A host that ended, or hangs before its engine listens, says why in its own log.
    const ended = () => host.exitCode !== null || host.signalCode !== null;
    const inspector = await waitFor(
      'the host inspector server',
      async () => ended() || (await accepts(inspectorPort)),
    ).then(
      () =>
        ended() ? `the host ended (${host.exitCode ?? host.signalCode}) before listening` : null,
      (error: unknown) => (error instanceof Error ? error.message : String(error)),
    );
    if (inspector !== null) {
      throw new Error(`${inspector}; the host wrote:\n${stdout.split('\n').slice(-20).join('\n')}`);
    }
    driver = spawn(
      'WebKitWebDriver',
      [`--port=${driverPort}`, `--target=127.0.0.1:${inspectorPort}`],
      { stdio: 'ignore' },
    );
    const driverUrl = `http://127.0.0.1:${driverPort}`;
    await waitFor('WebKitWebDriver', async () => (await fetch(`${driverUrl}/status`)).ok);
    const session = await WebDriverSession.create(driverUrl);
    await waitFor(
      'the entry page',
      async () => (await session.execute<string>('return document.readyState')) === 'complete',
    );
    return {
      session,
      pid: host.pid ?? 0,
      busAddress: bus.address,
      output: () => stdout,
      exited,
      // Ending the driver's session first would hang: attached to a running browser, the
      // driver waits about a minute for it to go away. Stopping the host ends the session too.
      stop: cleanUp,
    };
  } catch (error) {
    await cleanUp();
    throw error;
  }
}
