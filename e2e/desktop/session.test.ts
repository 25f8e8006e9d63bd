import { randomUUID } from 'node:crypto';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as delay } from 'node:timers/promises';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { seededUser } from '../support/sandbox';
import { launchHost, waitFor, type RunningHost } from './support/host';
import { invoke } from './support/page-bridge';
import {
  desktopApiPort as apiPort,
  portFree,
  startSandbox,
  type RunningSandbox,
} from './support/sandbox-process';
import { keyringAvailable } from './support/session-bus';

/** Every file under the folder, except those the filter leaves out. */
function filesUnder(folder: string, keep: (path: string) => boolean): string[] {
  return readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => join(entry.parentPath, entry.name))
    .filter(keep);
}

/** The texts found in any of the files, as UTF-8 or UTF-16 (how the engine may store them). */
function textsFoundIn(files: string[], texts: string[]): string[] {
  const contents = files.map((file) => readFileSync(file));
  return texts.filter((text) =>
    contents.some(
      (bytes) =>
        bytes.includes(Buffer.from(text, 'utf8')) || bytes.includes(Buffer.from(text, 'utf16le')),
    ),
  );
}

async function signIn(host: RunningHost): Promise<void> {
  const { session } = host;
  await waitFor('the sign-in form', async () => Boolean(await session.findElement('#login-email')));
  await session.type(await session.findElement('#login-email'), seededUser.email);
  await session.type(await session.findElement('#login-password'), seededUser.password);
  await session.click(await session.findElement('button[type="submit"]'));
  await waitFor('the signed-in app', async () => !(await session.url()).endsWith('/login'));
}

describe('signing in inside the desktop app', () => {
  let sandbox: RunningSandbox | undefined;
  let profile: string;

  beforeEach(() => {
    profile = mkdtempSync(join(tmpdir(), 'vantor-profile-'));
  });

  afterEach(async () => {
    await sandbox?.stop();
    sandbox = undefined;
    rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  });

  it('keeps the session tokens out of the web engine’s storage and profile', async () => {
    expect(
      await portFree(apiPort),
      `port ${apiPort} is taken; the embedded client reaches the sandbox only there`,
    ).toBe(true);
    sandbox = await startSandbox(apiPort);
    const host = await launchHost(
      { XDG_DATA_HOME: join(profile, 'data'), XDG_CACHE_HOME: join(profile, 'cache') },
      { secrets: keyringAvailable() ? 'throwaway-keyring' : 'none' },
    );
    let tokens: string[];
    const marker = `e2e-marker-${randomUUID()}`;
    try {
      await signIn(host);
      let stored = '';
      await waitFor('the session in the credential store', async () => {
        const outcome = await invoke(host, 'plugin:secrets|get', { key: 'session' });
        stored = outcome.ok && typeof outcome.value === 'string' ? outcome.value : '';
        return stored !== '';
      });
      const session = JSON.parse(stored) as Record<'access_token' | 'refresh_token', unknown>;
      tokens = [session.access_token, session.refresh_token].map(String);
      for (const token of tokens) expect(token).toMatch(/^\S{8,}$/);

      const pageStorage = await host.session.execute<string>(
        'return JSON.stringify([{ ...localStorage }, { ...sessionStorage }])',
      );
      expect(pageStorage).toContain('vantor.tarnhold.auth');
      for (const token of tokens) expect(pageStorage).not.toContain(token);

      // What local storage holds reaches the disk: the search below would find it.
      await host.session.execute('localStorage.setItem("e2e.marker", arguments[0])', [marker]);
      await delay(2_000);
      await host.session.closeWindow();
      expect(await host.exited).toBe(0);
    } finally {
      await host.stop();
    }

    // Where the credential store had no Secret Service, its own file is meant to hold them.
    const files = filesUnder(profile, (path) => !path.endsWith('/secrets.json'));
    expect(textsFoundIn(files, [marker, ...tokens])).toEqual([marker]);
  });
});
