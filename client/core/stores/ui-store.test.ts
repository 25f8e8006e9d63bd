import { beforeEach, describe, expect, it, vi } from 'vitest';
import { STORAGE_KEYS } from './storage-keys';

/** A fresh module reads the device storage as it stands now. */
async function loadUiStore() {
  vi.resetModules();
  return (await import('./ui-store')).uiStore;
}

beforeEach(() => {
  localStorage.clear();
});

describe('uiStore', () => {
  it.each([
    [0.1, 0.25],
    [0.9, 0.85],
    [0.4, 0.4],
    [Number.NaN, 0.566],
    [Number.POSITIVE_INFINITY, 0.566],
    ['0.5', 0.566],
  ])('setFilesSplitRatio(%s) stores %s', async (value, expected) => {
    const store = await loadUiStore();
    store.getState().setFilesSplitRatio(value as number);
    expect(store.getState().filesSplitRatio).toBe(expected);
  });

  it('persists preferences but not the open palette or notifications', async () => {
    const store = await loadUiStore();
    const actions = store.getState();
    actions.toggleSidebar();
    actions.setDiffView('unified');
    actions.setPaletteOpen(true);
    actions.setNotificationsOpen(true);
    const saved = JSON.parse(localStorage.getItem(STORAGE_KEYS.ui) ?? '{}') as { state: object };
    expect(saved).toMatchObject({ version: 0 });
    expect(saved.state).toEqual({
      sidebarCollapsed: true,
      diffView: 'unified',
      wrapLines: false,
      density: 'compact',
      railOpen: true,
      filesSplitRatio: 0.566,
    });

    const reloaded = (await loadUiStore()).getState();
    expect(reloaded).toMatchObject({
      sidebarCollapsed: true,
      diffView: 'unified',
      paletteOpen: false,
    });
  });

  it('reads damaged stored preferences member by member', async () => {
    localStorage.setItem(
      STORAGE_KEYS.ui,
      JSON.stringify({
        state: {
          sidebarCollapsed: 'yes',
          diffView: 'sideways',
          wrapLines: true,
          density: 'comfortable',
          railOpen: null,
          filesSplitRatio: 5,
          paletteOpen: true,
        },
        version: 0,
      }),
    );
    expect((await loadUiStore()).getState()).toMatchObject({
      sidebarCollapsed: false,
      diffView: 'split',
      wrapLines: true,
      density: 'comfortable',
      railOpen: true,
      filesSplitRatio: 0.85,
      paletteOpen: false,
    });
  });
});
