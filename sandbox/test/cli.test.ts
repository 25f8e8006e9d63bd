import { spawn } from 'node:child_process';
import { createServer, type AddressInfo } from 'node:net';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';

const MAIN = fileURLToPath(new URL('../src/main.ts', import.meta.url));

interface Run {
  code: number | null;
  stdout: string;
  stderr: string;
}

/** Runs the sandbox as the run scripts do; `whenListening` runs once it prints its address. */
function runSandbox(
  env: Record<string, string>,
  whenListening?: (child: ReturnType<typeof spawn>, line: string) => void,
): Promise<Run> {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, ['--import', 'tsx', MAIN], {
      env: { ...process.env, SANDBOX_CONTROL: '1', ...env },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    const run: Run = { code: null, stdout: '', stderr: '' };
    child.stdout.on('data', (chunk: Buffer) => {
      run.stdout += chunk.toString('utf8');
      const line = run.stdout.split('\n').find((text) => text.startsWith('Sandbox listening on'));
      if (line && whenListening) {
        whenListening(child, line);
        whenListening = undefined;
      }
    });
    child.stderr.on('data', (chunk: Buffer) => (run.stderr += chunk.toString('utf8')));
    child.on('error', reject);
    child.on('exit', (code) => resolve({ ...run, code }));
  });
}

describe('the command line', () => {
  it('prints its address, answers, and stops cleanly on SIGTERM', async () => {
    let health = 0;
    const run = await runSandbox({ SANDBOX_PORT: '0' }, (child, line) => {
      void fetch(`${line.replace('Sandbox listening on ', '').trim()}/health`)
        .then((answer) => (health = answer.status))
        .finally(() => child.kill('SIGTERM'));
    });
    expect(run.stdout.trim()).toMatch(/^Sandbox listening on http:\/\/127\.0\.0\.1:\d+$/);
    expect(health).toBe(200);
    expect(run.code).toBe(0);
  });

  it('exits with status 2 and says so when the port is taken', async () => {
    const blocker = createServer();
    await new Promise<void>((resolve) => blocker.listen(0, '127.0.0.1', resolve));
    const { port } = blocker.address() as AddressInfo;
    try {
      const run = await runSandbox({ SANDBOX_PORT: String(port) });
      expect(run.code).toBe(2);
      expect(run.stderr.trim()).toBe(
        `Port ${port} on 127.0.0.1 is already in use: stop the other process or set SANDBOX_PORT.`,
      );
    } finally {
      blocker.close();
    }
  });

  it.each([
    [{ SANDBOX_PORT: 'eighty' }, 'SANDBOX_PORT must be a number from 0 to 65535, not "eighty".'],
    [
      { SANDBOX_HOST: '0.0.0.0' },
      'SANDBOX_HOST 0.0.0.0 can be reached from other machines: set SANDBOX_USER_PASSWORD and SANDBOX_VIEWER_PASSWORD instead of using the documented defaults.',
    ],
  ])('exits with status 2 on a bad setting %o', async (env, message) => {
    const run = await runSandbox(env);
    expect(run.code).toBe(2);
    expect(run.stderr.trim()).toBe(message);
  });
});
