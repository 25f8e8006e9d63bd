import { fileURLToPath } from 'node:url';
import type { Faults } from './faults';

export interface Account {
  email: string;
  password: string;
}

export interface Settings {
  port: number;
  host: string;
  clientDir: string;
  /** Enables the test-only control endpoints under /__sandbox. */
  control: boolean;
  seed: string;
  /** Where the state is kept between runs; none keeps it in memory only. */
  stateFile: string | null;
  user: Account;
  viewer: Account;
  accessTtlSeconds: number;
  refreshTtlSeconds: number;
  /** Speed of simulated time: 10 runs a 30-second deployment in 3 seconds. */
  pace: number;
  /** Seconds between simulated background events; 0 turns them off. */
  activityIntervalSeconds: number;
  /** Share of simulated CI checks and deployments that fail. */
  failureRate: number;
  /**
   * Simulated seconds the Deploy step of every run goes on watching its rollout, writing a log
   * line every quarter second; 0 leaves the watch out. It gives benchmarks a long live log.
   */
  rolloutWatchSeconds: number;
  /** Origins allowed besides the app, the dev server and the sandbox's own. */
  extraOrigins: string[];
  logRequests: boolean;
  faults: Faults;
}

export class SettingsError extends Error {}

export const DEFAULT_ACCOUNTS = {
  user: { email: 'mara.quill@brindlecove.dev', password: 'tarnhold-sandbox' },
  viewer: { email: 'ines.viewer@brindlecove.dev', password: 'tarnhold-viewer' },
} as const;

const defaultClientDir = fileURLToPath(new URL('../../client/dist', import.meta.url));

type Env = Record<string, string | undefined>;

function text(env: Env, name: string, fallback: string): string {
  const value = env[name]?.trim();
  return value ? value : fallback;
}

function number(env: Env, name: string, fallback: number, min: number, max: number): number {
  const raw = env[name]?.trim();
  if (!raw) return fallback;
  const value = Number(raw);
  if (!Number.isFinite(value) || value < min || value > max) {
    throw new SettingsError(`${name} must be a number from ${min} to ${max}, not "${raw}".`);
  }
  return value;
}

function flag(env: Env, name: string): boolean {
  const raw = env[name]?.trim().toLowerCase();
  if (!raw || raw === '0' || raw === 'false') return false;
  if (raw === '1' || raw === 'true') return true;
  throw new SettingsError(`${name} must be 1 or 0, not "${env[name]}".`);
}

function isLoopback(host: string): boolean {
  return host === 'localhost' || host === '::1' || /^127\.\d+\.\d+\.\d+$/.test(host);
}

/** Reads the settings from the environment; every one has a documented default. */
export function readSettings(env: Env = process.env): Settings {
  const port = number(env, 'SANDBOX_PORT', 8787, 0, 65535);
  if (!Number.isInteger(port)) throw new SettingsError('SANDBOX_PORT must be a whole number.');
  const host = text(env, 'SANDBOX_HOST', '127.0.0.1');
  const control = flag(env, 'SANDBOX_CONTROL');
  const user = {
    email: text(env, 'SANDBOX_USER_EMAIL', DEFAULT_ACCOUNTS.user.email).toLowerCase(),
    password: env.SANDBOX_USER_PASSWORD || DEFAULT_ACCOUNTS.user.password,
  };
  const viewer = {
    email: text(env, 'SANDBOX_VIEWER_EMAIL', DEFAULT_ACCOUNTS.viewer.email).toLowerCase(),
    password: env.SANDBOX_VIEWER_PASSWORD || DEFAULT_ACCOUNTS.viewer.password,
  };
  if (user.email === viewer.email) {
    throw new SettingsError('SANDBOX_USER_EMAIL and SANDBOX_VIEWER_EMAIL must differ.');
  }
  // The documented passwords are fine on this machine only.
  if (!isLoopback(host) && (!env.SANDBOX_USER_PASSWORD || !env.SANDBOX_VIEWER_PASSWORD)) {
    throw new SettingsError(
      `SANDBOX_HOST ${host} can be reached from other machines: set SANDBOX_USER_PASSWORD and SANDBOX_VIEWER_PASSWORD instead of using the documented defaults.`,
    );
  }
  const faults: Faults = {
    latency_ms: Math.round(number(env, 'SANDBOX_FAULT_LATENCY_MS', 0, 0, 120_000)),
    error_rate: number(env, 'SANDBOX_FAULT_ERROR_RATE', 0, 0, 1),
    unauthorized: flag(env, 'SANDBOX_FAULT_UNAUTHORIZED'),
    timeout_rate: number(env, 'SANDBOX_FAULT_TIMEOUT_RATE', 0, 0, 1),
    drop_rate: number(env, 'SANDBOX_FAULT_DROP_RATE', 0, 0, 1),
    malformed_rate: number(env, 'SANDBOX_FAULT_MALFORMED_RATE', 0, 0, 1),
  };
  return {
    port,
    host,
    clientDir: text(env, 'SANDBOX_CLIENT_DIR', defaultClientDir),
    control,
    seed: text(env, 'SANDBOX_SEED', 'brindlecove'),
    stateFile: env.SANDBOX_STATE_FILE?.trim() || null,
    user,
    viewer,
    accessTtlSeconds: number(env, 'SANDBOX_ACCESS_TTL_SECONDS', 900, 0.1, 86_400),
    refreshTtlSeconds: number(env, 'SANDBOX_REFRESH_TTL_SECONDS', 2_592_000, 1, 31_536_000),
    pace: number(env, 'SANDBOX_PACE', 1, 0.01, 1000),
    // Tests drive the sandbox through the control endpoints and want a quiet world.
    activityIntervalSeconds: number(
      env,
      'SANDBOX_ACTIVITY_INTERVAL_SECONDS',
      control ? 0 : 45,
      0,
      86_400,
    ),
    failureRate: number(env, 'SANDBOX_FAILURE_RATE', 0.1, 0, 1),
    rolloutWatchSeconds: number(env, 'SANDBOX_ROLLOUT_WATCH_SECONDS', 0, 0, 86_400),
    extraOrigins: (env.SANDBOX_CORS_ORIGINS ?? '')
      .split(',')
      .map((origin) => origin.trim())
      .filter(Boolean),
    logRequests: flag(env, 'SANDBOX_LOG_REQUESTS'),
    faults,
  };
}
