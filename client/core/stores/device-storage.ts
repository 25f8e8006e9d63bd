/**
 * Text storage that never throws: storage that is full, missing or forbidden (private modes,
 * blocked cookies) reads as empty and drops writes, so the client keeps working in memory.
 */
export interface TextStorage {
  readonly read: (key: string) => string | null;
  readonly write: (key: string, text: string) => void;
  readonly remove: (key: string) => void;
}

function safeStorage(storage: () => Storage | undefined): TextStorage {
  return {
    read: (key) => {
      try {
        return storage()?.getItem(key) ?? null;
      } catch {
        return null;
      }
    },
    write: (key, text) => {
      try {
        storage()?.setItem(key, text);
      } catch {
        // Dropped: the value lives on in memory.
      }
    },
    remove: (key) => {
      try {
        storage()?.removeItem(key);
      } catch {
        // Dropped, as a failed write.
      }
    },
  };
}

// Looked up on every use: merely touching the property throws where storage is forbidden.
export const deviceStorage = safeStorage(() => globalThis.localStorage);
export const windowSessionStorage = safeStorage(() => globalThis.sessionStorage);
