import { describe, expect, it } from 'vitest';
import type { SecretRecord } from '../../../core/stores';
import {
  createdSecret,
  keptScopeName,
  rotatedSecret,
  secretFormError,
  typedSecretName,
  visibleSecrets,
  type SecretDraft,
} from './secret-rules';

const NAME_ERROR =
  'Use SCREAMING_SNAKE_CASE: letters, digits and underscores, starting with a letter.';

describe('secretFormError', () => {
  const valid: SecretDraft = {
    name: 'API_TOKEN',
    scope: 'organization',
    scopeName: 'Brindlecove',
    value: 'x',
  };

  it.each([
    ['a valid form', {}, null],
    ['two letters', { name: 'AB' }, null],
    ['blanks around the name', { name: '  API_TOKEN ' }, null],
    ['64 characters', { name: `A${'B'.repeat(63)}` }, null],
    ['65 characters', { name: `A${'B'.repeat(64)}` }, NAME_ERROR],
    ['a single letter', { name: 'A' }, NAME_ERROR],
    ['a leading digit', { name: '1API' }, NAME_ERROR],
    ['a leading underscore', { name: '_API' }, NAME_ERROR],
    ['lower case left as typed', { name: 'api_token' }, NAME_ERROR],
    ['a dash', { name: 'API-TOKEN' }, NAME_ERROR],
    ['an empty value', { value: '' }, 'A secret needs a value.'],
    ['a value of blanks', { value: ' \n\t' }, 'A secret needs a value.'],
    ['no scope name', { scopeName: '' }, 'Pick what this secret belongs to.'],
    // The name is read first, then the value, then the scope name.
    ['everything wrong', { name: '', value: '', scopeName: '' }, NAME_ERROR],
    ['value and scope name missing', { value: '', scopeName: '' }, 'A secret needs a value.'],
  ] as const)('%s', (_, change, expected) => {
    expect(secretFormError({ ...valid, ...change })).toBe(expected);
  });

  it('upper-cases a name as it is typed, so a lower-case name becomes valid', () => {
    expect(typedSecretName('stripe_key_2')).toBe('STRIPE_KEY_2');
    expect(secretFormError({ ...valid, name: typedSecretName('stripe_key_2') })).toBeNull();
  });
});

const record = (
  id: string,
  name: string,
  scope: SecretRecord['scope'],
  scopeName: string,
  updatedAt: string,
): SecretRecord => ({
  id,
  name,
  scope,
  scopeName,
  keyId: 'kms-2024-01',
  createdAt: '2026-01-01T00:00:00Z',
  updatedAt,
});

describe('visibleSecrets', () => {
  const list = [
    record('sec_1', 'SENTRY_DSN', 'organization', 'Brindlecove', '2026-03-01T00:00:00Z'),
    record('sec_2', 'DATABASE_URL', 'project', 'Ledger', '2026-05-01T00:00:00Z'),
    record('sec_3', 'REDIS_PASSWORD', 'environment', 'staging', '2026-04-01T00:00:00Z'),
    record('sec_4', 'LEDGER_TOKEN', 'environment', 'production', '2026-02-01T00:00:00Z'),
  ];
  const ids = (scope: Parameters<typeof visibleSecrets>[1], search: string) =>
    visibleSecrets(list, scope, search).map((secret) => secret.id);

  it.each([
    ['everything, newest change first', 'all', '', ['sec_2', 'sec_3', 'sec_1', 'sec_4']],
    ['one scope', 'environment', '', ['sec_3', 'sec_4']],
    ['the name or the scope name, in any case', 'all', 'ledger', ['sec_2', 'sec_4']],
    ['search within a scope', 'project', 'ledger', ['sec_2']],
    ['nothing', 'organization', 'redis', []],
  ] as const)('shows %s', (_, scope, search, expected) => {
    expect(ids(scope, search)).toEqual(expected);
  });
});

describe('secret records', () => {
  it('rotating keeps the name and where it belongs, and changes the time and key', () => {
    const before = record('sec_1', 'SENTRY_DSN', 'project', 'Ledger', '2026-01-02T00:00:00Z');
    const now = new Date('2026-12-16T01:00:00Z');
    expect(rotatedSecret(before, now)).toEqual({
      ...before,
      keyId: 'kms-2024-06',
      updatedAt: '2026-12-16T01:00:00.000Z',
    });
  });

  it('a new secret carries a fresh id and no value', () => {
    const now = new Date('2026-12-16T01:00:00Z');
    const draft = {
      name: ' API_TOKEN ',
      scope: 'organization',
      scopeName: 'Brindlecove',
      value: 'hunter2',
    } as const;
    const first = createdSecret(draft, now);
    expect(first.id).toMatch(/^sec_[0-9a-f]{16}$/);
    expect(first.id).not.toBe(createdSecret(draft, now).id);
    expect(first.name).toBe('API_TOKEN');
    expect(JSON.stringify(first)).not.toContain('hunter2');
  });

  it.each([
    ['keeps a choice still offered', 'Ledger', ['Atlas', 'Ledger'], 'Ledger'],
    ['takes the first when the choice is gone', 'Gone', ['Atlas', 'Ledger'], 'Atlas'],
    ['takes the first when nothing was chosen', '', ['Atlas'], 'Atlas'],
    ['has nothing when nothing is offered', 'Ledger', [], ''],
  ] as const)('the scope name %s', (_, chosen, options, expected) => {
    expect(keptScopeName(chosen, options)).toBe(expected);
  });
});
