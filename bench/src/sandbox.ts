import { createSandbox, type Sandbox } from '../../sandbox/src/sandbox';
import { readSettings, type Account } from '../../sandbox/src/settings';
import { ROLLOUT_WATCH_SECONDS } from './log-growth';

export interface BenchSandbox {
  readonly sandbox: Sandbox;
  /** http://127.0.0.1:<port> */
  readonly origin: string;
  readonly account: Account;
  /** The signed-in account's user id. */
  readonly userId: string;
}

/**
 * The sandbox in this process, serving the benchmark's client build, with no background events;
 * a run's Deploy step streams log lines long enough for the live log measure.
 */
export async function startSandbox(port: number, clientDir: string): Promise<BenchSandbox> {
  const settings = readSettings({
    SANDBOX_PORT: String(port),
    SANDBOX_CLIENT_DIR: clientDir,
    SANDBOX_ACTIVITY_INTERVAL_SECONDS: '0',
    SANDBOX_ROLLOUT_WATCH_SECONDS: String(ROLLOUT_WATCH_SECONDS),
  });
  const sandbox = createSandbox(settings, () => undefined);
  const origin = await sandbox.start();
  const user = sandbox.platform.store.users.find((row) => row.email === settings.user.email);
  if (!user) throw new Error(`the sandbox has no user ${settings.user.email}`);
  return { sandbox, origin, account: settings.user, userId: user.id };
}
