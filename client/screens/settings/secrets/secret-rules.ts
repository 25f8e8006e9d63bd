import {
  CURRENT_KEY_ID,
  newRecordId,
  type SecretRecord,
  type SecretScope,
} from '../../../core/stores';
import type { Tone } from '../../../core/vocabulary';

export const SECRET_SCOPE_STYLE: Readonly<Record<SecretScope, { label: string; tone: Tone }>> = {
  organization: { label: 'Organization', tone: 'accent' },
  project: { label: 'Project', tone: 'info' },
  environment: { label: 'Environment', tone: 'purple' },
};

export type SecretScopeFilter = SecretScope | 'all';

export interface SecretDraft {
  readonly name: string;
  readonly scope: SecretScope;
  readonly scopeName: string;
  /** Checked, then dropped: it never reaches a record. */
  readonly value: string;
}

const NAME = /^[A-Z][A-Z0-9_]{1,63}$/;

/** Names are environment variables, so they are upper case as they are typed. */
export const typedSecretName = (text: string): string => text.toUpperCase();

/** The first thing wrong with the form, in the order the user reads it; null when it may go. */
export function secretFormError(draft: SecretDraft): string | null {
  if (!NAME.test(draft.name.trim())) {
    return 'Use SCREAMING_SNAKE_CASE: letters, digits and underscores, starting with a letter.';
  }
  if (draft.value.trim() === '') return 'A secret needs a value.';
  if (draft.scopeName === '') return 'Pick what this secret belongs to.';
  return null;
}

/** The secrets of a scope whose name or scope name holds the search, most recently changed first. */
export function visibleSecrets(
  secrets: readonly SecretRecord[],
  scope: SecretScopeFilter,
  search: string,
): SecretRecord[] {
  const needle = search.trim().toLowerCase();
  return secrets
    .filter((secret) => scope === 'all' || secret.scope === scope)
    .filter((secret) => `${secret.name} ${secret.scopeName}`.toLowerCase().includes(needle))
    .sort((a, b) => Date.parse(b.updatedAt) - Date.parse(a.updatedAt));
}

export function createdSecret(
  draft: Pick<SecretDraft, 'name' | 'scope' | 'scopeName'>,
  now: Date,
): SecretRecord {
  const at = now.toISOString();
  return {
    id: newRecordId('sec'),
    name: draft.name.trim(),
    scope: draft.scope,
    scopeName: draft.scopeName,
    keyId: CURRENT_KEY_ID,
    createdAt: at,
    updatedAt: at,
  };
}

/** A new value sealed under the current key: who and where the secret belongs do not change. */
export const rotatedSecret = (secret: SecretRecord, now: Date): SecretRecord => ({
  ...secret,
  keyId: CURRENT_KEY_ID,
  updatedAt: now.toISOString(),
});

/** The chosen scope name while it is still offered, else the first offered, else none. */
export function keptScopeName(chosen: string, options: readonly string[]): string {
  return options.includes(chosen) ? chosen : (options[0] ?? '');
}
