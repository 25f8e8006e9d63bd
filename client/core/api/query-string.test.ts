import { describe, expect, it } from 'vitest';
import { buildQueryString } from './query-string';

describe('buildQueryString', () => {
  it.each([
    ['no map', undefined, ''],
    ['an empty map', {}, ''],
    ['only skipped values', { a: null, b: undefined, c: '' }, ''],
    ['skipped values among others', { a: 1, b: null, c: '', d: undefined }, '?a=1'],
    ['insertion order', { z: 'last', a: 'first' }, '?z=last&a=first'],
    ['booleans', { draft: false, open: true }, '?draft=false&open=true'],
    ['zero', { page: 0 }, '?page=0'],
    [
      'arrays joined by commas',
      { kind: ['pr_opened', 'pr_merged'] },
      '?kind=pr_opened%2Cpr_merged',
    ],
    ['an empty array', { kind: [] }, ''],
    ['spaces and reserved characters', { q: 'fix & ship = 100%' }, '?q=fix+%26+ship+%3D+100%25'],
    ['non-ASCII text', { q: 'café' }, '?q=caf%C3%A9'],
  ])('%s', (_name, query, expected) => {
    expect(buildQueryString(query)).toBe(expected);
  });
});
