import { afterEach, describe, expect, it } from 'vitest';
import { STORAGE_KEYS } from '../../../../core/stores';
import { changedFile } from '../../../../test/diff-fixtures';
import { readViewed, writeViewed } from './viewed-files';

const PR = '10000000-0000-4000-8000-000000000009';
const files = [
  changedFile('a.ts', { viewed: true }),
  changedFile('b.ts'),
  changedFile('c.ts', { viewed: true }),
];

afterEach(() => localStorage.clear());

describe('viewed marks', () => {
  it.each<[string, string | null, string[]]>([
    ['a stored list', JSON.stringify(['x', 'y']), ['x', 'y']],
    [
      'a stored list holding other values',
      JSON.stringify(['x', 7, null, { id: 'y' }, 'z']),
      ['x', 'z'],
    ],
    ['an empty stored list', '[]', []],
    ['nothing stored', null, [files[0]!.id, files[2]!.id]],
    ['something that is not a list', '{"x":true}', [files[0]!.id, files[2]!.id]],
    ['text that does not parse', '[x', [files[0]!.id, files[2]!.id]],
  ])('read %s', (_case, stored, expected) => {
    if (stored !== null) localStorage.setItem(STORAGE_KEYS.viewedFiles(PR), stored);
    expect([...readViewed(PR, files)]).toEqual(expected);
  });

  it('are written as a whole list of ids under the pull request', () => {
    writeViewed(PR, new Set(['b', 'a']));
    expect(localStorage.getItem('vantor.tarnhold.pr.' + PR + '.viewed')).toBe('["b","a"]');
    expect([...readViewed(PR, files)]).toEqual(['b', 'a']);
    localStorage.clear();
    expect([...readViewed(PR, files)]).toEqual([files[0]!.id, files[2]!.id]);
  });
});
