import { spawn } from 'node:child_process';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const repositoryRoot = resolve(dirname(fileURLToPath(import.meta.url)), '../..');

export interface SandboxProcess {
  /** Such as http://127.0.0.1:41234. */
  readonly origin: string;
  /** Signs in the main account and answers its access token. */
  signIn(): Promise<string>;
  /** POSTs to a control endpoint, such as "activity". */
  control(path: string, body?: unknown): Promise<unknown>;
  stop(): Promise<void>;
}

const account = { email: 'realtime.test@brindlecove.dev', password: 'realtime-test-password' };

/**
 * Runs the sandbox in a child process on a free port, with its control endpoints on and no
 * background activity.
 */
export function startSandbox(): Promise<SandboxProcess> {
  const child = spawn(resolve(repositoryRoot, 'node_modules/.bin/tsx'), ['sandbox/src/main.ts'], {
    cwd: repositoryRoot,
    env: {
      ...process.env,
      SANDBOX_PORT: '0',
      SANDBOX_CONTROL: '1',
      SANDBOX_ACTIVITY_INTERVAL_SECONDS: '0',
      SANDBOX_FAILURE_RATE: '0',
      SANDBOX_PACE: '20',
      SANDBOX_USER_EMAIL: account.email,
      SANDBOX_USER_PASSWORD: account.password,
    },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const stopped = new Promise<void>((resolve) => child.once('exit', () => resolve()));
  const stop = () => {
    if (child.exitCode === null) child.kill('SIGTERM');
    return stopped;
  };

  return new Promise((resolve, reject) => {
    let output = '';
    let listening = false;
    const fail = (reason: string) => {
      void stop();
      reject(new Error(`The sandbox did not start: ${reason}\n${output}`));
    };
    const timer = setTimeout(() => fail('no address within 30 s'), 30_000);
    child.once('exit', (code) => {
      if (!listening) fail(`it exited with ${code}`);
    });
    child.stderr.on('data', (chunk: Buffer) => (output += chunk.toString()));
    child.stdout.on('data', (chunk: Buffer) => {
      output += chunk.toString();
      const origin = /Sandbox listening on (http:\/\/\S+)/.exec(output)?.[1];
      if (!origin || listening) return;
      listening = true;
      clearTimeout(timer);
      const post = async (path: string, body: unknown, token?: string) => {
        const response = await fetch(`${origin}${path}`, {
          method: 'POST',
          headers: {
            'content-type': 'application/json',
            ...(token ? { authorization: `Bearer ${token}` } : {}),
          },
          body: JSON.stringify(body),
        });
        if (!response.ok) throw new Error(`${path} answered ${response.status}`);
        return response.status === 204 ? null : ((await response.json()) as unknown);
      };
      resolve({
        origin,
        signIn: async () =>
          ((await post('/api/v1/auth/login', account)) as { access_token: string }).access_token,
        control: (path, body = {}) => post(`/__sandbox/${path}`, body),
        stop,
      });
    });
  });
}
