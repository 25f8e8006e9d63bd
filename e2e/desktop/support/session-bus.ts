import { spawn, spawnSync, type ChildProcess } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { setTimeout as delay } from 'node:timers/promises';

/** A session bus of one host's own. */
export interface PrivateBus {
  readonly address: string;
  /** Ends the bus, and with it the keyring daemon on it. */
  stop(): Promise<void>;
}

/** The Secret Service behind the host's credential store in a test. */
export type SecretService = 'none' | 'throwaway-keyring';

/** True when this machine can start a GNOME Keyring for a test. */
export function keyringAvailable(): boolean {
  return spawnSync('gnome-keyring-daemon', ['--version'], { stdio: 'ignore' }).status === 0;
}

// No service folders: nothing is started on demand, so no Secret Service (or its prompt)
// appears unless a test starts one.
const busConfig = (folder: string) => `<!DOCTYPE busconfig PUBLIC
  "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
  "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=${folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
`;

function exitOf(child: ChildProcess): Promise<number | null> {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve(child.exitCode);
  return new Promise((done) => child.once('exit', (code) => done(code)));
}

/**
 * Starts a keyring unlocked with a throwaway password, its files under `home`. An empty
 * password would make the daemon ask through a prompt instead.
 */
async function startKeyring(address: string, home: string): Promise<void> {
  const runtime = join(home, 'keyring-run');
  mkdirSync(runtime, { recursive: true, mode: 0o700 });
  const daemon = spawn('gnome-keyring-daemon', ['--unlock', '--components=secrets'], {
    env: {
      PATH: process.env.PATH,
      HOME: home,
      XDG_DATA_HOME: join(home, 'data'),
      XDG_CONFIG_HOME: join(home, 'config'),
      XDG_CACHE_HOME: join(home, 'cache'),
      XDG_RUNTIME_DIR: runtime,
      DBUS_SESSION_BUS_ADDRESS: address,
    },
    stdio: ['pipe', 'ignore', 'ignore'],
  });
  daemon.stdin?.end('throwaway');
  // The first process leaves once the daemon it forked is ready.
  const code = await Promise.race([exitOf(daemon), delay(20_000).then(() => 'timeout' as const)]);
  if (code !== 0) {
    daemon.kill();
    throw new Error(`gnome-keyring-daemon did not start (${String(code)})`);
  }
}

const accessibilityBusLauncher = '/usr/libexec/at-spi-bus-launcher';

/**
 * Starts the accessibility bus for the session bus at `address`, as a desktop session does, so
 * that the host's toolkit and engine publish their accessibility tree on it. Its files go under
 * `home`; stopping the launcher ends that bus and the registry on it.
 */
function startAccessibilityBus(address: string, home: string): ChildProcess {
  const runtime = join(home, 'accessibility-run');
  mkdirSync(runtime, { recursive: true, mode: 0o700 });
  return spawn(accessibilityBusLauncher, ['--launch-immediately'], {
    env: {
      PATH: process.env.PATH,
      HOME: home,
      XDG_RUNTIME_DIR: runtime,
      DBUS_SESSION_BUS_ADDRESS: address,
    },
    stdio: 'ignore',
  });
}

export interface PrivateBusOptions {
  readonly secrets: SecretService;
  /** Whether assistive technology can read the host's accessibility tree through the bus. */
  readonly accessibility?: boolean;
}

/**
 * Starts a session bus that only this host uses, so that it never reaches the keyring of
 * whoever runs the tests, and, when asked, a throwaway keyring and the accessibility bus on it.
 */
export async function startPrivateBus(
  home: string,
  { secrets, accessibility = false }: PrivateBusOptions,
): Promise<PrivateBus> {
  const folder = join(home, 'bus');
  mkdirSync(folder, { recursive: true, mode: 0o700 });
  writeFileSync(join(folder, 'bus.conf'), busConfig(folder));
  const bus = spawn(
    'dbus-daemon',
    [`--config-file=${join(folder, 'bus.conf')}`, '--nofork', '--print-address'],
    { stdio: ['ignore', 'pipe', 'ignore'] },
  );
  let accessibilityBus: ChildProcess | undefined;
  const stop = async () => {
    if (accessibilityBus) {
      accessibilityBus.kill();
      await exitOf(accessibilityBus);
    }
    bus.kill();
    await exitOf(bus);
  };
  const lines = createInterface({ input: bus.stdout });
  const address = await Promise.race([
    new Promise<string>((done) => lines.once('line', done)),
    exitOf(bus).then(() => ''),
    delay(10_000).then(() => ''),
  ]);
  if (!address) {
    await stop();
    throw new Error('dbus-daemon did not start');
  }
  try {
    if (secrets === 'throwaway-keyring') await startKeyring(address, home);
    if (accessibility) accessibilityBus = startAccessibilityBus(address, home);
  } catch (error) {
    await stop();
    throw error;
  }
  return { address, stop };
}
