import { useEffect, useRef } from 'react';
import {
  createShortcutRegistry,
  type ShortcutHandler,
  type ShortcutOptions,
  type ShortcutRegistry,
} from './shortcut-registry';

/** The window's one registry, shared by the shell, the palette and the screens. */
export const shortcutRegistry: ShortcutRegistry = createShortcutRegistry(window);

/** Keeps the binding while the owner is mounted; the latest handler always runs. */
export function useShortcut(
  sequence: string,
  handler: ShortcutHandler,
  options: ShortcutOptions = {},
): void {
  useShortcutMap({ [sequence]: handler }, options);
}

/** Several bindings with the same options, such as { "g h": goHome, "g p": goProjects }. */
export function useShortcutMap(
  map: Readonly<Record<string, ShortcutHandler>>,
  { enabled = true, allowInInput = false, preventDefault = true }: ShortcutOptions = {},
): void {
  const latest = useRef(map);
  useEffect(() => {
    latest.current = map;
  });
  // Only the set of sequences decides when to register again, not new handler functions.
  const sequences = Object.keys(map).join('\n');

  useEffect(() => {
    if (!enabled) return;
    const removals = sequences
      .split('\n')
      .filter((sequence) => sequence !== '')
      .map((sequence) =>
        shortcutRegistry.register(sequence, (event) => latest.current[sequence]?.(event), {
          allowInInput,
          preventDefault,
        }),
      );
    return () => removals.forEach((remove) => remove());
  }, [sequences, enabled, allowInInput, preventDefault]);
}
