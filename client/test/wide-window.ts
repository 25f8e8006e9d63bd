import { vi } from 'vitest';

/** Makes every "min-width" media query match, as on a wide window; others do not. */
export function stubWideWindow(): void {
  vi.stubGlobal('matchMedia', (query: string) => ({
    matches: query.includes('min-width'),
    media: query,
    addEventListener: () => undefined,
    removeEventListener: () => undefined,
  }));
}
