import { createPlainValue, parseJson, STORAGE_KEYS } from '../../../../core/stores';
import type { EnvironmentVariable, VariableSource } from './variable-rules';

export type VariablesByEnvironment = Readonly<Record<string, readonly EnvironmentVariable[]>>;

const SOURCES: readonly string[] = ['system', 'project', 'environment'];

/** A stored record in its exact form, or null; a secret's value never comes back into memory. */
function readRecord(stored: unknown): EnvironmentVariable | null {
  if (typeof stored !== 'object' || stored === null) return null;
  const { key, value, secret, length, updated_at, version, source } = stored as Record<
    string,
    unknown
  >;
  if (
    typeof key !== 'string' ||
    typeof secret !== 'boolean' ||
    typeof length !== 'number' ||
    !Number.isInteger(length) ||
    length < 0 ||
    typeof updated_at !== 'string' ||
    typeof version !== 'number' ||
    !Number.isInteger(version) ||
    typeof source !== 'string' ||
    !SOURCES.includes(source)
  ) {
    return null;
  }
  return {
    key,
    value: !secret && typeof value === 'string' ? value : '',
    secret,
    length,
    updated_at,
    version,
    source: source as VariableSource,
  };
}

/** Stored text that is missing, damaged or not an object gives an empty store. */
export function decodeVariables(text: string | null): VariablesByEnvironment {
  const stored = parseJson(text);
  if (typeof stored !== 'object' || stored === null || Array.isArray(stored)) return {};
  // Built from entries: an id such as "__proto__" stays an ordinary member.
  return Object.fromEntries(
    Object.entries(stored)
      .filter((entry): entry is [string, unknown[]] => Array.isArray(entry[1]))
      .map(([environmentId, records]) => [
        environmentId,
        records.flatMap((record) => readRecord(record) ?? []),
      ]),
  );
}

/** Secret values are write-only: they are never put on the device. */
export function encodeVariables(store: VariablesByEnvironment): string {
  return JSON.stringify(
    Object.fromEntries(
      Object.entries(store).map(([environmentId, variables]) => [
        environmentId,
        variables.map((variable) => (variable.secret ? { ...variable, value: '' } : variable)),
      ]),
    ),
  );
}

export const environmentVariablesStore = createPlainValue<VariablesByEnvironment>({
  key: STORAGE_KEYS.environmentVariables,
  decode: decodeVariables,
  encode: encodeVariables,
});
