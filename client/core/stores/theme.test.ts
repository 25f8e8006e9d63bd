import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { STORAGE_KEYS } from './storage-keys';

/** A stand-in for the system colour scheme that can be switched during a test. */
function fakeSystemScheme(light: boolean) {
  const listeners = new Set<() => void>();
  const query = {
    get matches() {
      return light;
    },
    addEventListener: (_type: string, listener: () => void) => listeners.add(listener),
    removeEventListener: (_type: string, listener: () => void) => listeners.delete(listener),
  };
  vi.stubGlobal('matchMedia', () => query);
  return {
    listeners,
    set(next: boolean) {
      light = next;
      for (const listener of listeners) listener();
    },
  };
}

async function loadTheme() {
  vi.resetModules();
  return import('./theme');
}

const lightStyles = () => document.querySelectorAll('style#vantor-theme-light');

beforeEach(() => {
  localStorage.clear();
  document.getElementById('vantor-theme-light')?.remove();
  document.documentElement.dataset.theme = 'dark';
});

afterEach(() => {
  vi.unstubAllGlobals();
});

describe('theme preference', () => {
  it.each([
    [null, 'dark'],
    ['sepia', 'dark'],
    ['', 'dark'],
    ['light', 'light'],
    ['system', 'system'],
  ])('a stored %j reads as %s', async (stored, expected) => {
    if (stored !== null) localStorage.setItem(STORAGE_KEYS.theme, stored);
    const { themePreference } = await loadTheme();
    expect(themePreference.read()).toBe(expected);
  });

  it('cycles dark → light → system → dark and stores each step as a plain word', async () => {
    fakeSystemScheme(false);
    const { cycleThemePreference } = await loadTheme();
    const steps = [cycleThemePreference(), cycleThemePreference(), cycleThemePreference()];
    expect(steps).toEqual(['light', 'system', 'dark']);
    expect(localStorage.getItem(STORAGE_KEYS.theme)).toBe('dark');
  });

  it('adds the light palette once and only flips the attribute afterwards', async () => {
    const { setThemePreference } = await loadTheme();
    setThemePreference('light');
    expect(document.documentElement.dataset.theme).toBe('light');
    expect(lightStyles()).toHaveLength(1);
    expect(lightStyles()[0]?.textContent).toContain("[data-theme='light']");
    setThemePreference('dark');
    setThemePreference('light');
    expect(document.documentElement.dataset.theme).toBe('light');
    expect(lightStyles()).toHaveLength(1);
  });

  it('keeps working when the colour scheme cannot be asked', async () => {
    vi.stubGlobal('matchMedia', () => {
      throw new Error('unsupported');
    });
    const { setThemePreference } = await loadTheme();
    setThemePreference('system');
    expect(document.documentElement.dataset.theme).toBe('dark');
  });
});

describe('useTheme', () => {
  it('applies the stored preference when the first view mounts', async () => {
    localStorage.setItem(STORAGE_KEYS.theme, 'light');
    const { useTheme } = await loadTheme();
    const { result } = renderHook(() => useTheme());
    expect(result.current).toMatchObject({ preference: 'light', resolved: 'light' });
    expect(document.documentElement.dataset.theme).toBe('light');
  });

  it('follows the system scheme while the preference is "system" and a view is mounted', async () => {
    const system = fakeSystemScheme(false);
    localStorage.setItem(STORAGE_KEYS.theme, 'system');
    const { useTheme } = await loadTheme();
    const { result, unmount } = renderHook(() => useTheme());
    expect(result.current.resolved).toBe('dark');

    act(() => system.set(true));
    expect(result.current.resolved).toBe('light');
    expect(document.documentElement.dataset.theme).toBe('light');

    unmount();
    expect(system.listeners.size).toBe(0);
  });

  it('ignores the system scheme while the preference is fixed', async () => {
    const system = fakeSystemScheme(false);
    const { useTheme } = await loadTheme();
    const { result } = renderHook(() => useTheme());
    act(() => system.set(true));
    expect(result.current).toMatchObject({ preference: 'dark', resolved: 'dark' });
    expect(document.documentElement.dataset.theme).toBe('dark');
  });

  it('tells every view of a change made through one of them', async () => {
    const { useTheme } = await loadTheme();
    const first = renderHook(() => useTheme());
    const second = renderHook(() => useTheme());
    act(() => first.result.current.setPreference('light'));
    expect(second.result.current.preference).toBe('light');
  });
});
