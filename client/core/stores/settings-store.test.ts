import { beforeEach, describe, expect, it, vi } from 'vitest';
import { applyInterfaceSize, interfaceZoom } from './interface-size';
import { DEFAULT_DELIVERY_MATRIX, defaultCloneDirectory } from './settings-store';
import { STORAGE_KEYS } from './storage-keys';

async function loadSettingsStore() {
  vi.resetModules();
  return (await import('./settings-store')).settingsStore;
}

beforeEach(() => {
  localStorage.clear();
});

describe('settingsStore', () => {
  it('keeps a change across a restart and merges it into its member', async () => {
    const store = await loadSettingsStore();
    store.getState().change('git', { defaultBranch: 'trunk' });
    store.getState().change('appearance', { fontSize: 15 });
    const reloaded = (await loadSettingsStore()).getState();
    expect(reloaded.git).toMatchObject({ defaultBranch: 'trunk', provider: 'libgit2' });
    expect(reloaded.appearance).toEqual({
      fontSize: 15,
      showWhitespace: false,
      increaseContrast: false,
    });
  });

  it('reads appearance stored before the contrast setting existed, contrast off', async () => {
    localStorage.setItem(
      STORAGE_KEYS.settings,
      JSON.stringify({ version: 1, state: { appearance: { fontSize: 15, showWhitespace: true } } }),
    );
    const store = await loadSettingsStore();
    expect(store.getState().appearance).toEqual({
      fontSize: 15,
      showWhitespace: true,
      increaseContrast: false,
    });
    store.getState().change('appearance', { increaseContrast: true });
    expect((await loadSettingsStore()).getState().appearance.increaseContrast).toBe(true);
  });

  it('falls back member by member when stored settings are damaged', async () => {
    const matrix = { ...DEFAULT_DELIVERY_MATRIX, comment: { in_app: false, desktop: true } };
    localStorage.setItem(
      STORAGE_KEYS.settings,
      JSON.stringify({
        version: 1,
        state: {
          appearance: { fontSize: 40, showWhitespace: true },
          notifications: matrix,
          quietHours: { enabled: true, start: '25:00', end: '08:00', includeWeekends: false },
          updates: { channel: 'beta', autoCheck: false },
        },
      }),
    );
    const state = (await loadSettingsStore()).getState();
    expect(state.appearance.fontSize).toBe(13);
    expect(state.notifications).toEqual(DEFAULT_DELIVERY_MATRIX);
    expect(state.quietHours.start).toBe('22:00');
    expect(state.updates).toEqual({ channel: 'beta', autoCheck: false });
  });

  it('ignores settings stored under another version', async () => {
    localStorage.setItem(
      STORAGE_KEYS.settings,
      JSON.stringify({ version: 0, state: { updates: { channel: 'nightly', autoCheck: true } } }),
    );
    expect((await loadSettingsStore()).getState().updates.channel).toBe('stable');
  });

  it.each([
    ['Mozilla/5.0 (Windows NT 10.0; Win64; x64)', 'C:\\Users\\Public\\vantor'],
    ['Mozilla/5.0 (X11; Linux x86_64)', '~/vantor'],
    ['Mozilla/5.0 (Macintosh; Intel Mac OS X 14_4)', '~/vantor'],
  ])('clones into the default folder of %s', (agent, folder) => {
    expect(defaultCloneDirectory(agent)).toBe(folder);
  });
});

describe('interface size', () => {
  it.each([
    [13, '1.0000'],
    [16, '1.2308'],
    [12, '0.9231'],
  ])('scales %ipx by %s', (size, zoom) => {
    const root = document.createElement('div');
    applyInterfaceSize(size, root);
    expect(interfaceZoom(size)).toBe(zoom);
    expect(root.style.getPropertyValue('--app-font-size')).toBe(`${size}px`);
    // The engine may drop trailing zeros when it reads the property back.
    expect(Number(root.style.getPropertyValue('zoom'))).toBe(Number(zoom));
  });
});
