import { beforeEach, describe, expect, it, vi } from 'vitest';
import { STORAGE_KEYS } from './storage-keys';
import { detectBrowser, detectOperatingSystem, seededWorkspaceRecords } from './workspace-records';

const CHROME_LINUX =
  'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/131.0 Safari/537.36';

describe('current session detection', () => {
  it.each([
    [
      'the desktop host',
      `${CHROME_LINUX} VantorTarnhold/1.4.0`,
      'Vantor Tarnhold Desktop',
      'Linux',
    ],
    [
      'Edge, which also names Chrome',
      'Mozilla/5.0 (Windows NT 10.0) Chrome/131.0 Safari/537.36 Edg/131.0',
      'Edge',
      'Windows',
    ],
    [
      'Firefox',
      'Mozilla/5.0 (Macintosh; Intel Mac OS X 14.1; rv:133.0) Gecko/20100101 Firefox/133.0',
      'Firefox',
      'macOS',
    ],
    ['Chrome, which also names Safari', CHROME_LINUX, 'Chrome', 'Linux'],
    [
      'Safari',
      'Mozilla/5.0 (Macintosh) AppleWebKit/605.1.15 Version/17.1 Safari/605.1.15',
      'Safari',
      'macOS',
    ],
    ['nothing known', 'curl/8.5.0', 'Vantor Tarnhold', 'Unknown'],
  ])('%s', (_, agent, browser, os) => {
    expect([detectBrowser(agent), detectOperatingSystem(agent)]).toEqual([browser, os]);
  });

  it('names the desktop host whatever engine it embeds', () => {
    expect(detectBrowser(CHROME_LINUX, true)).toBe('Vantor Tarnhold Desktop');
  });
});

describe('seeded records', () => {
  it('has exactly one current session, detected from this engine', () => {
    const { sessions } = seededWorkspaceRecords(new Date('2026-12-16T00:00:00Z'), CHROME_LINUX);
    expect(sessions.filter((session) => session.current)).toMatchObject([
      { device: 'This device', browser: 'Chrome', os: 'Linux', ip: '127.0.0.1' },
    ]);
  });
});

async function loadSettingsStore() {
  vi.resetModules();
  return (await import('./settings-store')).settingsStore;
}

describe('workspace records on the device', () => {
  beforeEach(() => localStorage.clear());

  it('keeps a change to the lists across a restart', async () => {
    const store = await loadSettingsStore();
    store.getState().updateList('secrets', (list) => list.slice(1));
    const kept = store.getState().secrets.map((secret) => secret.id);
    const reloaded = (await loadSettingsStore()).getState();
    expect(reloaded.secrets.map((secret) => secret.id)).toEqual(kept);
    expect(kept).toHaveLength(4);
  });

  it('never restores a secret value or a whole key that something else wrote', async () => {
    const token = `vtk_live_${'ab'.repeat(20)}`;
    localStorage.setItem(
      STORAGE_KEYS.settings,
      JSON.stringify({
        version: 1,
        state: {
          apiKeys: [
            {
              id: 'key_1',
              name: 'Leaky',
              prefix: token,
              scopes: ['repository.read'],
              createdAt: '2026-01-01T00:00:00Z',
              lastUsedAt: null,
            },
          ],
          secrets: [
            {
              id: 'sec_1',
              name: 'API_TOKEN',
              scope: 'project',
              scopeName: 'Ledger',
              keyId: 'kms-2024-06',
              createdAt: '2026-01-01T00:00:00Z',
              updatedAt: '2026-01-01T00:00:00Z',
              value: 'hunter2',
            },
          ],
        },
      }),
    );
    const store = await loadSettingsStore();
    expect(store.getState().apiKeys.map((key) => key.name)).not.toContain('Leaky');
    expect(store.getState().secrets.map((secret) => secret.id)).toEqual(['sec_1']);
    // The next write replaces what was stored with what the store holds.
    store.getState().updateList('secrets', (list) => list);
    const stored = localStorage.getItem(STORAGE_KEYS.settings) ?? '';
    expect(stored).toContain('API_TOKEN');
    expect(stored).not.toContain('hunter2');
    expect(stored).not.toContain(token);
  });
});
