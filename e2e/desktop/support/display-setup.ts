import { spawn, type ChildProcess } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createInterface } from 'node:readline';
import { setTimeout as delay } from 'node:timers/promises';

const started: ChildProcess[] = [];

async function startDisplay(): Promise<void> {
  const number = [99, 100, 101, 102, 103].find(
    (n) => !existsSync(`/tmp/.X${n}-lock`) && !existsSync(`/tmp/.X11-unix/X${n}`),
  );
  if (number === undefined) throw new Error('no free X display number for Xvfb');
  const server = spawn('Xvfb', [`:${number}`, '-screen', '0', '1920x1200x24', '-nolisten', 'tcp'], {
    stdio: 'ignore',
  });
  started.push(server);
  for (let i = 0; i < 100; i += 1) {
    if (existsSync(`/tmp/.X11-unix/X${number}`)) {
      process.env.DISPLAY = `:${number}`;
      return;
    }
    await delay(100);
  }
  throw new Error('Xvfb did not start');
}

/** A private session bus, so the engine does not autolaunch one that outlives the tests. */
async function startSessionBus(): Promise<void> {
  const bus = spawn('dbus-daemon', ['--session', '--nofork', '--print-address'], {
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  started.push(bus);
  const lines = createInterface({ input: bus.stdout });
  const address = await Promise.race([
    new Promise<string>((done) => lines.once('line', done)),
    delay(10_000).then(() => ''),
  ]);
  if (!address) throw new Error('dbus-daemon did not start');
  process.env.DBUS_SESSION_BUS_ADDRESS = address;
}

/** Starts a virtual X display and a session bus when the environment has none. */
export async function setup(): Promise<void> {
  try {
    if (!process.env.DISPLAY) await startDisplay();
    if (!process.env.DBUS_SESSION_BUS_ADDRESS) await startSessionBus();
  } catch (error) {
    teardown();
    throw error;
  }
}

export function teardown(): void {
  for (const child of started.reverse()) child.kill();
}
