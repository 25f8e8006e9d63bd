import { describe, expect, it } from 'vitest';
import { buildSettings } from '../../../../core/config';
import { environment } from '../../../../test/environment-fixtures';
import {
  addVariable,
  defaultVariables,
  removeVariable,
  replaceVariable,
  rotateVariable,
  valueMask,
  variableNameError,
  type EnvironmentVariable,
} from './variable-rules';

const NOW = '2026-01-01T00:00:00.000Z';
const NAME_RULE =
  'Use upper-case letters, digits and underscores, starting with a letter or underscore.';

const byKey = (variables: readonly EnvironmentVariable[]) =>
  Object.fromEntries(variables.map((variable) => [variable.key, variable]));

describe('default variables', () => {
  it.each([
    ['production', 'production', 'info'],
    ['staging', 'development', 'debug'],
    ['preview', 'development', 'debug'],
  ] as const)('a %s environment runs as %s with %s logs', (kind, nodeEnv, level) => {
    const variables = byKey(defaultVariables(environment({ kind })));
    expect(variables.NODE_ENV?.value).toBe(nodeEnv);
    expect(variables.LOG_LEVEL?.value).toBe(level);
  });

  it('describes secrets by length only, dated by the environment', () => {
    const variables = defaultVariables(
      environment({
        slug: 'eu-west',
        url: null,
        created_at: '2025-01-01T00:00:00Z',
        updated_at: '2025-02-01T00:00:00Z',
      }),
    );
    expect(variables.map((v) => [v.key, v.secret, v.length, v.source, v.updated_at])).toEqual([
      ['NODE_ENV', false, 11, 'system', '2025-01-01T00:00:00Z'],
      ['VANTOR_ENVIRONMENT', false, 7, 'system', '2025-01-01T00:00:00Z'],
      ['PORT', false, 4, 'project', '2025-01-01T00:00:00Z'],
      ['LOG_LEVEL', false, 5, 'environment', '2025-02-01T00:00:00Z'],
      [
        'PUBLIC_URL',
        false,
        `https://eu-west.${buildSettings.previewDomain}`.length,
        'environment',
        '2025-02-01T00:00:00Z',
      ],
      ['DATABASE_URL', true, 72, 'environment', '2025-02-01T00:00:00Z'],
      ['JWT_SECRET', true, 64, 'project', '2025-01-01T00:00:00Z'],
      ['STRIPE_SECRET_KEY', true, 40, 'project', '2025-01-01T00:00:00Z'],
      ['REGISTRY_TOKEN', true, 40, 'system', '2025-01-01T00:00:00Z'],
    ]);
    expect(variables.filter((v) => v.secret).every((v) => v.value === '')).toBe(true);
    expect(variables.every((v) => v.version === 1)).toBe(true);
    expect(byKey(variables).PUBLIC_URL?.value).toBe(
      `https://eu-west.${buildSettings.previewDomain}`,
    );
  });

  it('takes the public URL of an environment that has one', () => {
    const variables = byKey(defaultVariables(environment({ url: 'https://shop.example' })));
    expect(variables.PUBLIC_URL?.value).toBe('https://shop.example');
  });

  it('dates by creation when the server sent no update time', () => {
    const variables = byKey(defaultVariables(environment({ updated_at: undefined })));
    expect(variables.LOG_LEVEL?.updated_at).toBe('2025-01-01T00:00:00Z');
  });
});

describe('the value mask', () => {
  it.each([
    [0, 4],
    [2, 4],
    [4, 4],
    [9, 9],
    [12, 12],
    [64, 12],
  ])('a value of length %i shows %i dots', (length, dots) => {
    expect(valueMask(length)).toBe('•'.repeat(dots));
  });
});

describe('variable names', () => {
  const existing = [{ key: 'API_TOKEN' }];
  it.each([
    ['', 'A name is required.'],
    ['API TOKEN', NAME_RULE],
    ['1TOKEN', NAME_RULE],
    ['api_token', NAME_RULE],
    ['TOKEN-2', NAME_RULE],
    ['API_TOKEN', 'That variable already exists — replace it instead.'],
    ['_PRIVATE', null],
    ['A', null],
    ['SENTRY_DSN_2', null],
  ])('%j', (name, expected) => {
    expect(variableNameError(name, existing)).toBe(expected);
  });
});

function variable(overrides: Partial<EnvironmentVariable>): EnvironmentVariable {
  return {
    key: 'JWT_SECRET',
    value: '',
    secret: true,
    length: 64,
    updated_at: '2025-01-01T00:00:00Z',
    version: 3,
    source: 'project',
    ...overrides,
  };
}

describe('changing variables', () => {
  it.each([
    ['a Stripe key gets 40 characters', 'STRIPE_SECRET_KEY', 12, 40],
    ['an empty secret gets 48', 'JWT_SECRET', 0, 48],
    ['any other keeps its length', 'JWT_SECRET', 64, 64],
  ])('rotating: %s', (_case, key, length, expected) => {
    const [rotated] = rotateVariable([variable({ key, length })], key, NOW);
    expect(rotated).toMatchObject({ key, length: expected, version: 4, updated_at: NOW });
  });

  it('rotates only the named variable', () => {
    const other = variable({ key: 'OTHER' });
    const [, kept] = rotateVariable([variable({}), other], 'JWT_SECRET', NOW);
    expect(kept).toBe(other);
  });

  it.each([
    ['a secret keeps no value', true, ''],
    ['a plain variable keeps its value', false, 'postgres://db'],
  ])('replacing: %s', (_case, secret, kept) => {
    const [replaced] = replaceVariable([variable({ secret })], 'JWT_SECRET', 'postgres://db', NOW);
    expect(replaced).toMatchObject({
      secret,
      value: kept,
      length: 13,
      version: 4,
      updated_at: NOW,
    });
  });

  it('adds at the end, in place of a variable with the same key', () => {
    const first = variable({ key: 'FIRST' });
    const added = addVariable(
      [variable({ key: 'API_TOKEN' }), first],
      { key: 'API_TOKEN', value: 'tok_123', secret: true },
      NOW,
    );
    expect(added).toEqual([
      first,
      {
        key: 'API_TOKEN',
        value: '',
        secret: true,
        length: 7,
        updated_at: NOW,
        version: 1,
        source: 'environment',
      },
    ]);
  });

  it('adds a plain variable with its value', () => {
    const [added] = addVariable([], { key: 'REGION', value: 'eu', secret: false }, NOW);
    expect(added).toMatchObject({ value: 'eu', length: 2, secret: false });
  });

  it('removes by key', () => {
    const kept = variable({ key: 'KEEP' });
    expect(removeVariable([variable({}), kept], 'JWT_SECRET')).toEqual([kept]);
  });
});
