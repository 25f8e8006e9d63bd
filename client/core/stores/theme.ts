import { useEffect, useSyncExternalStore } from 'react';
import lightPalette from '../../assets/tokens-light.css?raw';
import { createPlainValue } from './plain-value';
import { STORAGE_KEYS } from './storage-keys';

export type ThemePreference = 'light' | 'dark' | 'system';
export type ResolvedTheme = 'light' | 'dark';

const PREFERENCES: readonly ThemePreference[] = ['light', 'dark', 'system'];
const NEXT: Readonly<Record<ThemePreference, ThemePreference>> = {
  dark: 'light',
  light: 'system',
  system: 'dark',
};
const LIGHT_STYLE_ID = 'vantor-theme-light';
const LIGHT_SCHEME_QUERY = '(prefers-color-scheme: light)';

/** A missing, unreadable or unknown stored word counts as dark. */
export const themePreference = createPlainValue<ThemePreference>({
  key: STORAGE_KEYS.theme,
  decode: (text) => PREFERENCES.find((preference) => preference === text) ?? 'dark',
  encode: (preference) => preference,
});

function systemSchemeQuery(): MediaQueryList | null {
  try {
    return typeof matchMedia === 'function' ? matchMedia(LIGHT_SCHEME_QUERY) : null;
  } catch {
    return null;
  }
}

function systemPrefersLight(): boolean {
  return systemSchemeQuery()?.matches ?? false;
}

function subscribeToSystemScheme(listener: () => void): () => void {
  const query = systemSchemeQuery();
  query?.addEventListener('change', listener);
  return () => query?.removeEventListener('change', listener);
}

export function resolveTheme(preference: ThemePreference, systemLight: boolean): ResolvedTheme {
  if (preference === 'system') return systemLight ? 'light' : 'dark';
  return preference;
}

/** The light palette is added once and stays; switching back to dark only changes the attribute. */
export function applyTheme(resolved: ResolvedTheme): void {
  if (resolved === 'light' && !document.getElementById(LIGHT_STYLE_ID)) {
    const style = document.createElement('style');
    style.id = LIGHT_STYLE_ID;
    style.textContent = lightPalette;
    document.head.append(style);
  }
  document.documentElement.dataset.theme = resolved;
}

export function setThemePreference(preference: ThemePreference): void {
  themePreference.write(preference);
  applyTheme(resolveTheme(preference, systemPrefersLight()));
}

/** dark → light → system → dark; gives the new preference. */
export function cycleThemePreference(): ThemePreference {
  const next = NEXT[themePreference.read()];
  setThemePreference(next);
  return next;
}

export interface Theme {
  readonly preference: ThemePreference;
  readonly resolved: ResolvedTheme;
  readonly setPreference: (preference: ThemePreference) => void;
  readonly cycle: () => ThemePreference;
}

/** The theme, applied to the document while the view is mounted and kept in step with the system. */
export function useTheme(): Theme {
  const preference = useSyncExternalStore(themePreference.subscribe, themePreference.read);
  const systemLight = useSyncExternalStore(subscribeToSystemScheme, systemPrefersLight);
  const resolved = resolveTheme(preference, systemLight);
  useEffect(() => applyTheme(resolved), [resolved]);
  return { preference, resolved, setPreference: setThemePreference, cycle: cycleThemePreference };
}
