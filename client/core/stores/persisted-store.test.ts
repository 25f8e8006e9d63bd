import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { z } from 'zod';
import { createPersistedStore } from './persisted-store';

interface Prefs {
  name: string;
  count: number;
  open: boolean;
  setName(name: string): void;
}

const KEY = 'vantor.tarnhold.test';

function createPrefs(migrate?: (state: unknown, version: number) => unknown) {
  return createPersistedStore<Prefs, 'name' | 'count'>(
    { key: KEY, version: 3, fields: { name: z.string(), count: z.int() }, migrate },
    (set) => ({ name: 'initial', count: 0, open: false, setName: (name) => set({ name }) }),
  );
}

function stored(): unknown {
  return JSON.parse(localStorage.getItem(KEY) ?? 'null');
}

beforeEach(() => {
  localStorage.clear();
});

afterEach(() => {
  vi.restoreAllMocks();
});

describe('loading', () => {
  it.each([
    ['nothing stored', null, { name: 'initial', count: 0 }],
    ['text that is not JSON', '{oops', { name: 'initial', count: 0 }],
    ['JSON that is not an envelope', '[1,2]', { name: 'initial', count: 0 }],
    ['an envelope without a version', '{"state":{"name":"kept"}}', { name: 'initial', count: 0 }],
    ['state that is not an object', '{"state":"x","version":3}', { name: 'initial', count: 0 }],
    [
      'the current version',
      '{"state":{"name":"kept","count":4},"version":3}',
      { name: 'kept', count: 4 },
    ],
    [
      'a damaged member',
      '{"state":{"name":"kept","count":"4"},"version":3}',
      { name: 'kept', count: 0 },
    ],
    [
      'another version and no migration',
      '{"state":{"name":"old"},"version":2}',
      { name: 'initial', count: 0 },
    ],
  ])('%s', (_name, text, expected) => {
    if (text !== null) localStorage.setItem(KEY, text);
    expect(createPrefs().getState()).toMatchObject(expected);
  });

  it('restores only the persisted fields, never actions or session fields', () => {
    localStorage.setItem(KEY, '{"state":{"open":true,"setName":1,"name":"kept"},"version":3}');
    const store = createPrefs();
    expect(store.getState()).toMatchObject({ name: 'kept', open: false });
    expect(typeof store.getState().setName).toBe('function');
  });

  it('migrates another version, validates the result and writes it back at once', () => {
    localStorage.setItem(KEY, '{"state":{"title":"old","count":2.5},"version":1}');
    const migrate = vi.fn((state: unknown) => ({
      name: (state as { title: string }).title,
      count: 2.5,
    }));
    expect(createPrefs(migrate).getState()).toMatchObject({ name: 'old', count: 0 });
    expect(migrate).toHaveBeenCalledWith({ title: 'old', count: 2.5 }, 1);
    expect(stored()).toEqual({ state: { name: 'old', count: 0 }, version: 3 });
  });

  it('falls back to the initial state when a migration throws', () => {
    localStorage.setItem(KEY, '{"state":null,"version":1}');
    const store = createPrefs((state) => (state as { name: string }).name);
    expect(store.getState()).toMatchObject({ name: 'initial', count: 0 });
  });
});

describe('writing', () => {
  it('writes the persisted fields with the version on every change', () => {
    const store = createPrefs();
    store.getState().setName('changed');
    expect(stored()).toEqual({ state: { name: 'changed', count: 0 }, version: 3 });
  });

  it('keeps working in memory when storage is full', () => {
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    const store = createPrefs();
    store.getState().setName('in memory');
    expect(store.getState().name).toBe('in memory');
    expect(localStorage.getItem(KEY)).toBeNull();
  });

  it('keeps working when storage is forbidden altogether', () => {
    vi.spyOn(globalThis, 'localStorage', 'get').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    const store = createPrefs();
    store.getState().setName('in memory');
    expect(store.getState().name).toBe('in memory');
  });
});
