// Starts a sandbox in this process on a free port and talks to it the way the client does.
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createSandbox, type Sandbox } from '../src/sandbox';
import { readSettings, type Settings } from '../src/settings';

export interface Answer<T = unknown> {
  status: number;
  body: T;
  headers: Headers;
}

/** A built client stand-in: an entry page and one hashed asset. */
export function fakeClientDir(): string {
  const dir = mkdtempSync(join(tmpdir(), 'sandbox-client-'));
  mkdirSync(join(dir, 'assets'));
  writeFileSync(join(dir, 'index.html'), '<!doctype html><title>Vantor Tarnhold</title>');
  writeFileSync(join(dir, 'assets', 'index-abc123.js'), 'console.log("client");');
  return dir;
}

export class Harness {
  private constructor(
    readonly sandbox: Sandbox,
    readonly settings: Settings,
    /** e.g. http://127.0.0.1:41234 */
    readonly origin: string,
  ) {}

  /** Settings are the documented defaults, made quick and quiet for tests, then `env`. */
  static async start(env: Record<string, string> = {}): Promise<Harness> {
    const settings = readSettings({
      SANDBOX_PORT: '0',
      SANDBOX_CONTROL: '1',
      SANDBOX_PACE: '400',
      SANDBOX_FAILURE_RATE: '0',
      SANDBOX_CLIENT_DIR: fakeClientDir(),
      ...env,
    });
    const sandbox = createSandbox(settings, () => {});
    const origin = await sandbox.start();
    return new Harness(sandbox, settings, origin);
  }

  get platform() {
    return this.sandbox.platform;
  }

  async stop(): Promise<void> {
    await this.sandbox.stop();
    if (this.settings.clientDir.startsWith(tmpdir()))
      rmSync(this.settings.clientDir, { recursive: true, force: true });
  }

  async request<T = unknown>(
    method: string,
    path: string,
    options: { token?: string; body?: unknown; headers?: Record<string, string> } = {},
  ): Promise<Answer<T>> {
    const headers: Record<string, string> = { accept: 'application/json', ...options.headers };
    if (options.body !== undefined) headers['content-type'] ??= 'application/json';
    if (options.token) headers.authorization = `Bearer ${options.token}`;
    const response = await fetch(`${this.origin}${path}`, {
      method,
      headers,
      body:
        options.body === undefined
          ? undefined
          : typeof options.body === 'string'
            ? options.body
            : JSON.stringify(options.body),
      redirect: 'manual',
    });
    const text = await response.text();
    let body: unknown = text;
    if ((response.headers.get('content-type') ?? '').includes('json') && text)
      body = JSON.parse(text);
    return { status: response.status, body: body as T, headers: response.headers };
  }

  /** Signs in and answers the session payload. */
  async signIn(account: 'user' | 'viewer' = 'user') {
    const { email, password } = this.settings[account];
    const answer = await this.request<{
      access_token: string;
      refresh_token: string;
      user: { id: string; email: string };
    }>('POST', '/api/v1/auth/login', {
      body: { email, password },
    });
    if (answer.status !== 200) throw new Error(`Sign-in failed with ${answer.status}`);
    return answer.body;
  }

  /** A signed-in API client of the main account. */
  async client(account: 'user' | 'viewer' = 'user'): Promise<ApiClient> {
    return new ApiClient(this, (await this.signIn(account)).access_token);
  }

  control(path: string, body: unknown = {}) {
    return this.request('POST', `/__sandbox/${path}`, { body });
  }
}

export class ApiClient {
  constructor(
    private readonly harness: Harness,
    readonly token: string,
  ) {}

  get<T = unknown>(path: string) {
    return this.harness.request<T>('GET', `/api/v1${path}`, { token: this.token });
  }

  post<T = unknown>(path: string, body: unknown = {}) {
    return this.harness.request<T>('POST', `/api/v1${path}`, { token: this.token, body });
  }

  patch<T = unknown>(path: string, body: unknown) {
    return this.harness.request<T>('PATCH', `/api/v1${path}`, { token: this.token, body });
  }

  del<T = unknown>(path: string) {
    return this.harness.request<T>('DELETE', `/api/v1${path}`, { token: this.token });
  }
}

/** Waits until `probe` answers something other than undefined, or fails after `ms`. */
export async function eventually<T>(
  probe: () => T | undefined | Promise<T | undefined>,
  ms = 5000,
): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await probe();
    if (value !== undefined) return value;
    if (Date.now() > deadline) throw new Error(`Nothing arrived within ${ms} ms.`);
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
}
