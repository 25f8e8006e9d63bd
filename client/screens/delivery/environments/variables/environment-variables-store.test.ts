import { describe, expect, it } from 'vitest';
import { decodeVariables, encodeVariables } from './environment-variables-store';
import type { EnvironmentVariable } from './variable-rules';

const record = (overrides: Partial<EnvironmentVariable>): EnvironmentVariable => ({
  key: 'API_TOKEN',
  value: '',
  secret: true,
  length: 12,
  updated_at: '2025-01-01T00:00:00Z',
  version: 1,
  source: 'environment',
  ...overrides,
});

describe('stored environment variables', () => {
  it.each([null, '', 'not json', '[]', '"text"', '42', 'null'])(
    'read %j as an empty store',
    (text) => {
      expect(decodeVariables(text)).toEqual({});
    },
  );

  it('drops a secret value left by older storage and keeps a plain one', () => {
    const text = JSON.stringify({
      env: [
        record({ value: 'hunter2hunter2' }),
        record({ key: 'REGION', secret: false, value: 'eu' }),
      ],
    });
    const [secret, plain] = decodeVariables(text).env ?? [];
    expect(secret?.value).toBe('');
    expect(secret?.length).toBe(12);
    expect(plain?.value).toBe('eu');
  });

  it('skips records and entries of the wrong form', () => {
    const text = JSON.stringify({
      env: [
        record({}),
        { key: 'X' },
        record({ source: 'galaxy' as never }),
        record({ version: 1.5 }),
        'x',
      ],
      other: 'not a list',
    });
    expect(decodeVariables(text)).toEqual({ env: [record({})] });
  });

  it('keeps an environment id such as "__proto__" as an ordinary entry', () => {
    const decoded = decodeVariables('{"__proto__": []}');
    expect(Object.hasOwn(decoded, '__proto__')).toBe(true);
    expect(Object.getPrototypeOf(decoded)).toBe(Object.prototype);
  });

  it('never writes a secret value, even one held in memory', () => {
    const text = encodeVariables({
      env: [
        record({ value: 'hunter2hunter2' }),
        record({ key: 'REGION', secret: false, value: 'eu' }),
      ],
    });
    expect(text).not.toContain('hunter2');
    expect(decodeVariables(text).env?.map((v) => v.value)).toEqual(['', 'eu']);
  });
});
