import { act, renderHook } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { STORAGE_KEYS } from './storage-keys';

async function loadPaletteRecents() {
  vi.resetModules();
  return import('./palette-recents');
}

async function loadLocalPaths() {
  vi.resetModules();
  return import('./local-path-store');
}

beforeEach(() => {
  localStorage.clear();
});

describe('paletteRecents', () => {
  it.each([
    ['nothing', null, []],
    ['text that is not JSON', 'nav:home', []],
    ['an object', '{"a":"b"}', []],
    ['an array with non-text members', '["a",1,null,"b",{}]', ['a', 'b']],
    [
      'repeats and too many ids',
      '["a","b","a","c","d","e","f","g"]',
      ['a', 'b', 'c', 'd', 'e', 'f'],
    ],
  ])('reads %s as %j', async (_name, text, expected) => {
    if (text !== null) localStorage.setItem(STORAGE_KEYS.paletteRecent, text);
    expect((await loadPaletteRecents()).paletteRecents.read()).toEqual(expected);
  });

  it('drops the oldest on the seventh and moves a repeated id to the front', async () => {
    const { paletteRecents } = await loadPaletteRecents();
    for (const id of ['1', '2', '3', '4', '5', '6', '7']) paletteRecents.record(id);
    expect(paletteRecents.read()).toEqual(['7', '6', '5', '4', '3', '2']);
    paletteRecents.record('4');
    expect(paletteRecents.read()).toEqual(['4', '7', '6', '5', '3', '2']);
    expect(JSON.parse(localStorage.getItem(STORAGE_KEYS.paletteRecent) ?? '')).toEqual(
      paletteRecents.read(),
    );
  });

  it('tells subscribers of every record', async () => {
    const { paletteRecents } = await loadPaletteRecents();
    const listener = vi.fn();
    const unsubscribe = paletteRecents.subscribe(listener);
    paletteRecents.record('a');
    unsubscribe();
    paletteRecents.record('b');
    expect(listener).toHaveBeenCalledTimes(1);
  });
});

describe('localPathStore', () => {
  it.each([
    ['text that is not JSON', '{', {}],
    ['an array', '["/a"]', {}],
    ['an empty path and a non-text path', '{"r1":"","r2":7,"r3":"/src/r3"}', { r3: '/src/r3' }],
  ])('reads %s keeping only non-empty paths', async (_name, text, expected) => {
    localStorage.setItem(STORAGE_KEYS.localPaths, text);
    const { localPathStore } = await loadLocalPaths();
    for (const id of ['r1', 'r2', 'r3']) {
      expect(localPathStore.get(id)).toBe((expected as Record<string, string>)[id] ?? null);
    }
  });

  it('sets, replaces and clears overrides, and an empty path clears', async () => {
    const { localPathStore } = await loadLocalPaths();
    localPathStore.set('r1', '/a');
    localPathStore.set('r2', '/b');
    localPathStore.set('r1', '/c');
    expect(JSON.parse(localStorage.getItem(STORAGE_KEYS.localPaths) ?? '')).toEqual({
      r2: '/b',
      r1: '/c',
    });
    localPathStore.set('r2', '');
    localPathStore.clear('r1');
    expect(localPathStore.get('r1')).toBeNull();
    expect(localPathStore.get('r2')).toBeNull();
  });

  it('treats ids such as "__proto__" and "constructor" as plain members', async () => {
    const { localPathStore } = await loadLocalPaths();
    expect(localPathStore.get('constructor')).toBeNull();
    localPathStore.set('__proto__', '/odd');
    expect(localPathStore.get('__proto__')).toBe('/odd');
    expect(Object.getPrototypeOf({})).toBe(Object.prototype);
  });
});

describe('useLocalRepositoryPath', () => {
  const repository = { id: 'r1', local_path: '/server/r1' };

  it('prefers the device override, else the server path, and follows changes', async () => {
    const { useLocalRepositoryPath } = await loadLocalPaths();
    const { result } = renderHook(() => useLocalRepositoryPath(repository));
    expect(result.current).toMatchObject({ path: '/server/r1', overridden: false });

    act(() => result.current.set('/device/r1'));
    expect(result.current).toMatchObject({ path: '/device/r1', overridden: true });

    act(() => result.current.clear());
    expect(result.current).toMatchObject({ path: '/server/r1', overridden: false });
  });

  it('gives null without a path anywhere, and its setters do nothing without a repository', async () => {
    const { useLocalRepositoryPath, localPathStore } = await loadLocalPaths();
    const none = renderHook(() => useLocalRepositoryPath({ id: 'r2', local_path: null }));
    expect(none.result.current.path).toBeNull();

    const absent = renderHook(() => useLocalRepositoryPath(null));
    act(() => absent.result.current.set('/anywhere'));
    expect(absent.result.current).toMatchObject({ path: null, overridden: false });
    expect(localStorage.getItem(STORAGE_KEYS.localPaths)).toBeNull();
    expect(localPathStore.get('')).toBeNull();
  });
});
