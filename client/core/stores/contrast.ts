import { useEffect, useSyncExternalStore } from 'react';
import { useSettingsStore } from './settings-store';

export type Contrast = 'standard' | 'more';

const MORE_CONTRAST_QUERY = '(prefers-contrast: more)';

function moreContrastQuery(): MediaQueryList | null {
  try {
    return typeof matchMedia === 'function' ? matchMedia(MORE_CONTRAST_QUERY) : null;
  } catch {
    return null;
  }
}

function systemPrefersMoreContrast(): boolean {
  return moreContrastQuery()?.matches ?? false;
}

function subscribeToSystemContrast(listener: () => void): () => void {
  const query = moreContrastQuery();
  query?.addEventListener('change', listener);
  return () => query?.removeEventListener('change', listener);
}

/** Either the setting or the system asking for more contrast raises it; neither can lower the other. */
export function resolveContrast(increase: boolean, systemMore: boolean): Contrast {
  return increase || systemMore ? 'more' : 'standard';
}

/** The raised tokens apply while the document element carries data-contrast "more". */
export function applyContrast(contrast: Contrast, root: HTMLElement = document.documentElement) {
  if (contrast === 'more') root.dataset.contrast = 'more';
  else delete root.dataset.contrast;
}

export interface ContrastState {
  readonly resolved: Contrast;
  /** Whether the system asks for more contrast on its own. */
  readonly systemMore: boolean;
}

/** The contrast, applied to the document while the view is mounted and kept in step with the system. */
export function useContrast(): ContrastState {
  const increase = useSettingsStore((state) => state.appearance.increaseContrast);
  const systemMore = useSyncExternalStore(subscribeToSystemContrast, systemPrefersMoreContrast);
  const resolved = resolveContrast(increase, systemMore);
  useEffect(() => applyContrast(resolved), [resolved]);
  return { resolved, systemMore };
}
