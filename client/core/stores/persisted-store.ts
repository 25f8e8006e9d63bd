import type { z } from 'zod';
import { createStore, type StateCreator, type StoreApi } from 'zustand/vanilla';
import { deviceStorage } from './device-storage';
import { parseJson } from './plain-value';

export interface PersistOptions<S, K extends keyof S> {
  readonly key: string;
  readonly version: number;
  /** The persisted fields and the form each must have; a stored member of another form is ignored. */
  readonly fields: { readonly [F in K]: z.ZodType<S[F]> };
  /** Turns stored state of another version into the current form; without it, such state is ignored. */
  readonly migrate?: (state: unknown, version: number) => unknown;
}

interface Envelope {
  readonly state: unknown;
  readonly version: number;
}

function readEnvelope(text: string | null): Envelope | null {
  const value = parseJson(text);
  if (typeof value !== 'object' || value === null) return null;
  const { state, version } = value as Record<string, unknown>;
  return typeof version === 'number' && Number.isInteger(version) ? { state, version } : null;
}

// A migration reads whatever an older client or a damaged device left behind.
function migrateSafely(migrate: (state: unknown, version: number) => unknown, envelope: Envelope) {
  try {
    return migrate(envelope.state, envelope.version);
  } catch {
    return undefined;
  }
}

/**
 * A store whose chosen fields live on the device under `key`, as { state, version }. Stored state
 * is merged member by member over the initial state; damaged members keep their initial value.
 */
export function createPersistedStore<S extends object, K extends keyof S>(
  options: PersistOptions<S, K>,
  initializer: StateCreator<S>,
): StoreApi<S> {
  const store = createStore<S>()(initializer);
  const fieldNames = Object.keys(options.fields) as K[];

  const restore = (stored: unknown): Partial<S> => {
    if (typeof stored !== 'object' || stored === null) return {};
    const restored: Partial<S> = {};
    for (const name of fieldNames) {
      if (!Object.hasOwn(stored, name)) continue;
      const parsed = options.fields[name].safeParse((stored as Record<K, unknown>)[name]);
      if (parsed.success) restored[name] = parsed.data;
    }
    return restored;
  };

  let written = '';
  const write = (state: S) => {
    const persisted = Object.fromEntries(fieldNames.map((name) => [name, state[name]]));
    const text = JSON.stringify({ state: persisted, version: options.version });
    if (text === written) return;
    written = text;
    deviceStorage.write(options.key, text);
  };

  const envelope = readEnvelope(deviceStorage.read(options.key));
  if (envelope?.version === options.version) {
    store.setState(restore(envelope.state));
  } else if (envelope && options.migrate) {
    store.setState(restore(migrateSafely(options.migrate, envelope)));
    write(store.getState());
  }
  store.subscribe(write);
  return store;
}
