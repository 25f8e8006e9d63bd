import { describe, expect, it } from 'vitest';
import type { Commit } from '@vantor/contract';
import { contributorsOf, matchCommits, newestFirst, shortShaOf } from './commit-rules';

const commit = (id: string, fields: Partial<Commit> = {}): Commit => ({
  id,
  repository_id: 'r',
  sha: `${id}0000000000`,
  short_sha: '',
  message: `Commit ${id}`,
  author_name: 'Ana',
  author_login: 'ana',
  author_avatar_url: '',
  authored_at: '2026-12-01T00:00:00Z',
  additions: 1,
  deletions: 1,
  files_changed: 1,
  parents: [],
  ...fields,
});

describe('matchCommits', () => {
  const list = [
    commit('abc', { sha: 'abc1234def', message: 'Fix the ledger' }),
    commit('fed', { sha: '99abc12345', message: 'Tidy', author_name: 'Quinn' }),
    commit('ccc', { sha: 'ccc0000000', message: 'Body line\n\nmentions ABC here' }),
  ];
  it.each([
    // Three hexadecimal letters match shas that begin with them, not shas holding them later on.
    ['abc', ['abc', 'ccc']],
    ['ABC', ['abc', 'ccc']],
    ['ledger', ['abc']],
    ['quinn', ['fed']],
    ['  tidy ', ['fed']],
    ['', ['abc', 'fed', 'ccc']],
    ['nothing', []],
  ])('%j finds %j', (search, ids) => {
    expect(matchCommits(list, search).map((entry) => entry.id)).toEqual(ids);
  });
});

describe('newestFirst', () => {
  it('sorts by authored time and puts unreadable times last', () => {
    const list = [
      commit('old', { authored_at: '2025-01-01T00:00:00Z' }),
      commit('bad', { authored_at: 'yesterday' }),
      commit('new', { authored_at: '2026-12-01T00:00:00Z' }),
    ];
    expect(newestFirst(list).map((entry) => entry.id)).toEqual(['new', 'old', 'bad']);
  });
});

describe('shortShaOf', () => {
  it('takes the server short sha, else the first seven characters', () => {
    expect(shortShaOf({ sha: 'abcdef123456', short_sha: 'abcdef1' })).toBe('abcdef1');
    expect(shortShaOf({ sha: 'abcdef123456', short_sha: '' })).toBe('abcdef1');
  });
});

describe('contributorsOf', () => {
  it('groups by login, else by name, sums the lines and keeps the latest time and the first seen name', () => {
    const people = contributorsOf([
      commit('1', {
        author_name: 'Ana Lima',
        authored_at: '2026-11-01T00:00:00Z',
        additions: 5,
        deletions: 2,
      }),
      commit('2', {
        author_name: 'Ana L.',
        authored_at: '2026-12-01T00:00:00Z',
        additions: 3,
        deletions: 0,
      }),
      commit('3', { author_login: '', author_name: 'Guest', additions: 1, deletions: 9 }),
      commit('4', { author_login: '', author_name: 'Guest' }),
      commit('5', { author_login: '', author_name: 'Guest' }),
    ]);
    expect(
      people.map(({ name, commits, additions, deletions }) => [
        name,
        commits,
        additions,
        deletions,
      ]),
    ).toEqual([
      ['Guest', 3, 3, 11],
      ['Ana Lima', 2, 8, 2],
    ]);
    expect(people[1]?.lastAuthoredAt).toBe('2026-12-01T00:00:00Z');
  });
});
