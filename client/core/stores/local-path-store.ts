import { useCallback, useSyncExternalStore } from 'react';
import type { Repository, Uuid } from '@vantor/contract';
import { createPlainValue, parseJson } from './plain-value';
import { STORAGE_KEYS } from './storage-keys';

type PathMap = Readonly<Record<Uuid, string>>;

/** Only members holding a non-empty path count; anything else reads as no override. */
function decodePaths(text: string | null): PathMap {
  const stored = parseJson(text);
  if (typeof stored !== 'object' || stored === null || Array.isArray(stored)) return {};
  return Object.fromEntries(
    Object.entries(stored).filter(
      (entry): entry is [string, string] => typeof entry[1] === 'string' && entry[1] !== '',
    ),
  );
}

const paths = createPlainValue<PathMap>({
  key: STORAGE_KEYS.localPaths,
  decode: decodePaths,
  encode: (map) => JSON.stringify(map),
});

function without(map: PathMap, repositoryId: Uuid): PathMap {
  return Object.fromEntries(Object.entries(map).filter(([id]) => id !== repositoryId));
}

/** Working-copy paths chosen on this device, by repository id. */
export const localPathStore = {
  subscribe: paths.subscribe,
  get: (repositoryId: Uuid): string | null => {
    const map = paths.read();
    return Object.hasOwn(map, repositoryId) ? (map[repositoryId] ?? null) : null;
  },
  /** An empty path removes the override. */
  set: (repositoryId: Uuid, path: string): void => {
    // Entries are copied, not assigned, so that an id such as "__proto__" stays a plain member.
    const rest = Object.entries(without(paths.read(), repositoryId));
    paths.write(Object.fromEntries(path === '' ? rest : [...rest, [repositoryId, path]]));
  },
  clear: (repositoryId: Uuid): void => {
    paths.write(without(paths.read(), repositoryId));
  },
};

export interface LocalRepositoryPath {
  /** The device override, else the path the server recorded, else null. */
  readonly path: string | null;
  readonly overridden: boolean;
  readonly set: (path: string) => void;
  readonly clear: () => void;
}

export function useLocalRepositoryPath(
  repository: Pick<Repository, 'id' | 'local_path'> | null | undefined,
): LocalRepositoryPath {
  // Re-renders on every change of the map; the lookup below reads the same snapshot.
  useSyncExternalStore(localPathStore.subscribe, paths.read);
  const id = repository?.id;
  const override = id ? localPathStore.get(id) : null;
  const set = useCallback(
    (path: string) => {
      if (id) localPathStore.set(id, path);
    },
    [id],
  );
  const clear = useCallback(() => {
    if (id) localPathStore.clear(id);
  }, [id]);
  return {
    path: override ?? (repository?.local_path || null),
    overridden: override !== null,
    set,
    clear,
  };
}
