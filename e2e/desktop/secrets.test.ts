import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { launchHost, type RunningHost } from './support/host';
import { invoke } from './support/page-bridge';
import { keyringAvailable } from './support/session-bus';

const appFolder = 'net.brindlecove.tarnhold';
const fallbackWarning = 'credential store unavailable; keeping secrets in a private file';
const secret = 'e2e-secret-value-7f3a';

/** Sets, reads back and deletes one secret from the page. */
async function roundTrip(host: RunningHost) {
  expect(await invoke(host, 'plugin:secrets|get', { key: 'e2e.token' })).toEqual({
    ok: true,
    value: null,
  });
  expect(await invoke(host, 'plugin:secrets|set', { key: 'e2e.token', value: secret })).toEqual({
    ok: true,
    value: null,
  });
  expect(await invoke(host, 'plugin:secrets|get', { key: 'e2e.token' })).toEqual({
    ok: true,
    value: secret,
  });
  expect(await invoke(host, 'plugin:secrets|delete', { key: 'e2e.token' })).toEqual({
    ok: true,
    value: null,
  });
  expect(await invoke(host, 'plugin:secrets|get', { key: 'e2e.token' })).toEqual({
    ok: true,
    value: null,
  });
}

function countOf(text: string, part: string): number {
  return text.split(part).length - 1;
}

describe('the credential store commands', () => {
  let data: string;
  const secretsFile = () => join(data, appFolder, 'secrets.json');

  beforeEach(() => {
    data = mkdtempSync(join(tmpdir(), 'vantor-secrets-'));
  });

  afterEach(() => {
    rmSync(data, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  });

  it('keep secrets in the Secret Service when one answers', async (context) => {
    if (!keyringAvailable()) context.skip('gnome-keyring-daemon is not installed');
    const host = await launchHost({ XDG_DATA_HOME: data }, { secrets: 'throwaway-keyring' });
    try {
      await roundTrip(host);
      expect(existsSync(secretsFile())).toBe(false);
      expect(host.output()).not.toContain(fallbackWarning);
      expect(host.output()).not.toContain(secret);
    } finally {
      await host.stop();
    }
  });

  it('fall back to a private file that outlives the process, saying so once', async () => {
    const first = await launchHost({ XDG_DATA_HOME: data });
    try {
      await roundTrip(first);
      expect(await invoke(first, 'plugin:secrets|set', { key: 'e2e.kept', value: secret })).toEqual(
        { ok: true, value: null },
      );
      expect(statSync(secretsFile()).mode & 0o777).toBe(0o600);
      expect(statSync(join(data, appFolder)).mode & 0o777).toBe(0o700);
      expect(JSON.parse(readFileSync(secretsFile(), 'utf8'))).toMatchObject({ 'e2e.kept': secret });

      const output = first.output();
      expect(countOf(output, fallbackWarning)).toBe(1);
      expect(output).toMatch(
        new RegExp(`WARN vantor_tarnhold_desktop::secrets: ${fallbackWarning} path=\\S+`),
      );
      expect(output).toContain(secretsFile());
      expect(output).not.toContain(secret);
    } finally {
      await first.stop();
    }

    const second = await launchHost({ XDG_DATA_HOME: data });
    try {
      expect(await invoke(second, 'plugin:secrets|get', { key: 'e2e.kept' })).toEqual({
        ok: true,
        value: secret,
      });
      await invoke(second, 'plugin:secrets|delete', { key: 'e2e.kept' });
      expect(readFileSync(secretsFile(), 'utf8')).not.toContain(secret);
    } finally {
      await second.stop();
    }
  });

  it('refuse keys outside the pattern and values over the size limit, logging no value', async () => {
    const host = await launchHost({ XDG_DATA_HOME: data });
    try {
      const cases: [string, object, string][] = [
        ['plugin:secrets|get', {}, 'command plugin:secrets|get missing required key key'],
        ['plugin:secrets|set', { key: 'e2e.token' }, 'missing required key value'],
        ['plugin:secrets|get', { key: '../session' }, 'a key is a lower-case letter'],
        ['plugin:secrets|delete', { key: 'A' }, 'a key is a lower-case letter'],
        [
          'plugin:secrets|set',
          { key: 'e2e.token', value: secret.repeat(5000) },
          'a value holds at most 65536 bytes',
        ],
      ];
      for (const [command, args, message] of cases) {
        const outcome = await invoke(host, command, args);
        expect(outcome.ok, command).toBe(false);
        expect(!outcome.ok && outcome.error, command).toContain(message);
      }
      expect(host.output()).toContain('command refused');
      expect(host.output()).not.toContain(secret);
      const stored = existsSync(secretsFile()) ? readFileSync(secretsFile(), 'utf8') : '';
      expect(stored).not.toContain(secret);
    } finally {
      await host.stop();
    }
  });
});
