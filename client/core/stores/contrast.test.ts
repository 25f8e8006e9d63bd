import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

/** A stand-in for the system's contrast preference that can be switched during a test. */
function fakeSystemContrast(more: boolean) {
  const listeners = new Set<() => void>();
  const queries: string[] = [];
  vi.stubGlobal('matchMedia', (text: string) => {
    queries.push(text);
    return {
      get matches() {
        return more;
      },
      addEventListener: (_type: string, listener: () => void) => listeners.add(listener),
      removeEventListener: (_type: string, listener: () => void) => listeners.delete(listener),
    };
  });
  return {
    queries,
    set(next: boolean) {
      more = next;
      for (const listener of listeners) listener();
    },
  };
}

async function loadModules() {
  vi.resetModules();
  const [contrast, settings] = await Promise.all([
    import('./contrast'),
    import('./settings-store'),
  ]);
  return { ...contrast, settingsStore: settings.settingsStore };
}

const contrastAttribute = () => document.documentElement.dataset.contrast;

beforeEach(() => {
  localStorage.clear();
  delete document.documentElement.dataset.contrast;
});

afterEach(() => {
  vi.unstubAllGlobals();
});

describe('contrast', () => {
  it.each([
    [false, false, 'standard'],
    [true, false, 'more'],
    [false, true, 'more'],
    [true, true, 'more'],
  ] as const)('setting %s with the system asking for more %s resolves to %s', async (a, b, c) => {
    const { resolveContrast } = await loadModules();
    expect(resolveContrast(a, b)).toBe(c);
  });

  it('marks the document while the setting is on and clears the mark when it is off', async () => {
    fakeSystemContrast(false);
    const { useContrast, settingsStore } = await loadModules();
    const { result } = renderHook(() => useContrast());
    expect(contrastAttribute()).toBeUndefined();

    act(() => settingsStore.getState().change('appearance', { increaseContrast: true }));
    expect(result.current.resolved).toBe('more');
    expect(contrastAttribute()).toBe('more');

    act(() => settingsStore.getState().change('appearance', { increaseContrast: false }));
    expect(contrastAttribute()).toBeUndefined();
  });

  it('follows the system asking for more contrast while the setting is off', async () => {
    const system = fakeSystemContrast(true);
    const { useContrast } = await loadModules();
    const { result } = renderHook(() => useContrast());
    expect(system.queries).toContain('(prefers-contrast: more)');
    expect(result.current).toEqual({ resolved: 'more', systemMore: true });
    expect(contrastAttribute()).toBe('more');

    act(() => system.set(false));
    expect(result.current).toEqual({ resolved: 'standard', systemMore: false });
    expect(contrastAttribute()).toBeUndefined();
  });

  it('stays standard where the engine cannot answer the media query', async () => {
    vi.stubGlobal('matchMedia', () => {
      throw new Error('no media queries here');
    });
    const { useContrast } = await loadModules();
    const { result } = renderHook(() => useContrast());
    expect(result.current.resolved).toBe('standard');
    expect(contrastAttribute()).toBeUndefined();
  });
});
