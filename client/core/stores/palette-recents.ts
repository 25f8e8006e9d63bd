import { useSyncExternalStore } from 'react';
import { createPlainValue, parseJson } from './plain-value';
import { STORAGE_KEYS } from './storage-keys';

const MAX_RECENTS = 6;

/** Most recent first, without repeats, at most six. */
function normalise(ids: readonly string[]): readonly string[] {
  return [...new Set(ids)].slice(0, MAX_RECENTS);
}

const recents = createPlainValue<readonly string[]>({
  key: STORAGE_KEYS.paletteRecent,
  decode(text) {
    const stored = parseJson(text);
    if (!Array.isArray(stored)) return [];
    return normalise(stored.filter((id): id is string => typeof id === 'string'));
  },
  encode: (ids) => JSON.stringify(ids),
});

/** Ids of recently run palette commands. */
export const paletteRecents = {
  read: recents.read,
  subscribe: recents.subscribe,
  /** Puts the id in front, dropping older copies and the oldest beyond six. */
  record: (commandId: string): void => {
    recents.write(normalise([commandId, ...recents.read()]));
  },
};

export function usePaletteRecents(): readonly string[] {
  return useSyncExternalStore(paletteRecents.subscribe, paletteRecents.read);
}
