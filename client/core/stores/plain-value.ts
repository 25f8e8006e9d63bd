import { deviceStorage } from './device-storage';

/** A single value under one key: read once, then served from memory. */
export interface PlainValue<T> {
  readonly read: () => T;
  readonly write: (value: T) => void;
  /** Tells the listener of every write; returns the unsubscribe function. */
  readonly subscribe: (listener: () => void) => () => void;
}

export interface PlainValueOptions<T> {
  readonly key: string;
  /** Turns the stored text (null when there is none) into a value; must not throw. */
  readonly decode: (text: string | null) => T;
  readonly encode: (value: T) => string;
}

export function createPlainValue<T>({ key, decode, encode }: PlainValueOptions<T>): PlainValue<T> {
  let cached: { value: T } | null = null;
  const listeners = new Set<() => void>();
  return {
    read: () => {
      cached ??= { value: decode(deviceStorage.read(key)) };
      return cached.value;
    },
    write: (value) => {
      cached = { value };
      deviceStorage.write(key, encode(value));
      for (const listener of [...listeners]) listener();
    },
    subscribe: (listener) => {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },
  };
}

/** The parsed JSON text, or undefined when there is none or it does not parse. */
export function parseJson(text: string | null): unknown {
  if (text === null) return undefined;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}
