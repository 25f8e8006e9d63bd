import { describe, expect, it } from 'vitest';
import type { Branch } from '@vantor/contract';
import {
  branchFamily,
  branchListRows,
  compareBranches,
  divergenceScale,
  gaugeShare,
} from './branch-families';

const branch = (name: string, fields: Partial<Branch> = {}): Branch => ({
  id: name,
  repository_id: 'r',
  name,
  head_sha: 'a'.repeat(40),
  protected: false,
  ahead: 0,
  behind: 0,
  environment_id: null,
  last_commit_at: '2026-12-01T10:00:00Z',
  status: 'clean',
  ...fields,
});

describe('branchFamily', () => {
  it.each([
    ['trunk', 'Base branches'],
    ['main', 'Base branches'],
    ['master', 'Base branches'],
    ['develop', 'Base branches'],
    ['feature/x', 'feature/'],
    ['fix/y', 'fix/'],
    ['spike/x', 'spike/'],
    ['dev-anna', 'Developer branches'],
    ['wip', 'Other branches'],
    ['a/b/c', 'a/'],
  ])('%j is listed under %j', (name, label) => {
    expect(branchFamily(name, 'trunk').label).toBe(label);
  });
});

describe('branchListRows', () => {
  const names = (rows: ReturnType<typeof branchListRows>) =>
    rows.map((row) =>
      row.kind === 'group' ? `[${row.family.label} ${row.count}]` : row.branch.name,
    );

  it('lists the families by weight, an unknown prefix after chore/ and before developers', () => {
    const rows = branchListRows(
      ['wip', 'dev-anna', 'spike/x', 'chore/deps', 'feature/x', 'develop', 'main', 'trunk'].map(
        (name) => branch(name),
      ),
      'trunk',
      true,
    );
    expect(names(rows)).toEqual([
      '[Base branches 3]',
      'trunk',
      'develop',
      'main',
      '[feature/ 1]',
      'feature/x',
      '[chore/ 1]',
      'chore/deps',
      '[spike/ 1]',
      'spike/x',
      '[Developer branches 1]',
      'dev-anna',
      '[Other branches 1]',
      'wip',
    ]);
  });

  it('orders two unknown prefixes of the same weight by their label', () => {
    const rows = branchListRows([branch('zeta/a'), branch('alpha/b')], 'main', true);
    expect(names(rows)).toEqual(['[alpha/ 1]', 'alpha/b', '[zeta/ 1]', 'zeta/a']);
  });

  it('lists every branch without headers when flat', () => {
    const rows = branchListRows([branch('wip'), branch('main')], 'main', false);
    expect(names(rows)).toEqual(['main', 'wip']);
  });
});

describe('compareBranches', () => {
  it('puts the default first, then protected, then newer heads, then names; no time counts as oldest', () => {
    const list = [
      branch('b-old', { last_commit_at: '2026-01-01T00:00:00Z' }),
      branch('no-time', { last_commit_at: null }),
      branch('bad-time', { last_commit_at: 'not a time' }),
      branch('a-new', { last_commit_at: '2026-12-10T00:00:00Z' }),
      branch('b-new', { last_commit_at: '2026-12-10T00:00:00Z' }),
      branch('guarded', { protected: true, last_commit_at: '2020-01-01T00:00:00Z' }),
      branch('main', { last_commit_at: null }),
    ];
    expect(list.sort(compareBranches('main')).map((entry) => entry.name)).toEqual([
      'main',
      'guarded',
      'a-new',
      'b-new',
      'b-old',
      'bad-time',
      'no-time',
    ]);
  });
});

describe('divergence gauge', () => {
  it('scales to the largest count, at least 1, and ignores counts that are not numbers', () => {
    expect(divergenceScale([])).toBe(1);
    expect(
      divergenceScale([branch('a', { ahead: 3, behind: 12 }), branch('b', { ahead: 7 })]),
    ).toBe(12);
    expect(divergenceScale([branch('a', { ahead: Number.NaN, behind: -4 })])).toBe(1);
  });

  it.each([
    [0, 10, 0],
    [5, 10, 50],
    [10, 10, 100],
    [30, 10, 100],
    [3, 0, 100],
    [-2, 10, 0],
  ])('%j of scale %j fills %j percent', (count, scale, share) => {
    expect(gaugeShare(count, scale)).toBe(share);
  });
});
