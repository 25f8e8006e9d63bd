import { useEffect } from 'react';
import { REFERENCE_INTERFACE_SIZE, useSettingsStore } from './settings-store';

/** The zoom that scales the reference design to `size` pixels, as written to the style. */
export function interfaceZoom(size: number): string {
  return (size / REFERENCE_INTERFACE_SIZE).toFixed(4);
}

export function applyInterfaceSize(size: number, root: HTMLElement = document.documentElement) {
  root.style.setProperty('--app-font-size', `${size}px`);
  root.style.setProperty('zoom', interfaceZoom(size));
}

/** Keeps the window at the stored interface size while mounted. */
export function useInterfaceSize(): void {
  const size = useSettingsStore((state) => state.appearance.fontSize);
  useEffect(() => applyInterfaceSize(size), [size]);
}
