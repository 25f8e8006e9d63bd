import { uiStore } from '../../core/stores';

let seed = '';

/** Opens the palette; a non-empty text becomes its first query. */
export function openPalette(text = ''): void {
  seed = text;
  uiStore.getState().setPaletteOpen(true);
}

/** The text handed over by the title bar, once: reading it empties the slot. */
export function takePaletteSeed(): string {
  const text = seed;
  seed = '';
  return text;
}
