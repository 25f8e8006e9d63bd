import type { Tone } from './tone';

/**
 * A lookup from a word to its row; a word outside the table finds nothing. `Lookup<string, R>`
 * accepts the lookup of any table, for code that serves every enumeration alike.
 */
export type Lookup<V extends string, R> = string extends V
  ? (value: string) => R | undefined
  : { (value: V): R; (value: string): R | undefined };

/** A fixed list of wire words, in their declared order. */
export interface Enumeration<V extends string> {
  readonly values: readonly [V, ...V[]];
  /** True when the value is one of the words; anything else, including non-text, is false. */
  has(value: unknown): value is V;
}

export interface LabelledEnumeration<V extends string> extends Enumeration<V> {
  readonly label: Lookup<V, string>;
}

// A type alias rather than an interface: the checker then compares members, so that every
// toned enumeration is assignable to `TonedEnumeration<string>`.
export type TonedEnumeration<V extends string> = LabelledEnumeration<V> & {
  readonly tone: Lookup<V, Tone>;
};

/** The union of the words of an enumeration. */
export type ValueOf<E extends Enumeration<string>> = E['values'][number];

export function defineLookup<V extends string, R>(table: Readonly<Record<V, R>>): Lookup<V, R> {
  const rows: Readonly<Record<string, R>> = table;
  // Tables are plain objects, so inherited members such as "constructor" must not match.
  return ((value: string) => (Object.hasOwn(rows, value) ? rows[value] : undefined)) as Lookup<
    V,
    R
  >;
}

export function defineValues<const V extends string>(values: readonly [V, ...V[]]): Enumeration<V> {
  const members = new Set<string>(values);
  return {
    values,
    has: (value: unknown): value is V => typeof value === 'string' && members.has(value),
  };
}

/** Labels for a list of words: the table must name every word and nothing else. */
export function defineLabels<const V extends string>(
  values: readonly [V, ...V[]],
  labels: NoInfer<Readonly<Record<V, string>>>,
): LabelledEnumeration<V> {
  return { ...defineValues(values), label: defineLookup(labels) };
}

export function defineTones<const V extends string>(
  values: readonly [V, ...V[]],
  table: NoInfer<Readonly<Record<V, { readonly label: string; readonly tone: Tone }>>>,
): TonedEnumeration<V> {
  const entries = Object.entries(table) as [V, { label: string; tone: Tone }][];
  return {
    ...defineLabels(
      values,
      Object.fromEntries(entries.map(([v, row]) => [v, row.label])) as Record<V, string>,
    ),
    tone: defineLookup(
      Object.fromEntries(entries.map(([v, row]) => [v, row.tone])) as Record<V, Tone>,
    ),
  };
}
