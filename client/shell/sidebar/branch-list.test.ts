import { describe, expect, it } from 'vitest';
import type { Branch } from '@vantor/contract';
import { branchDot, foldBranches, orderBranches } from './branch-list';

const branch = (name: string, changes: Partial<Branch> = {}): Branch => ({
  id: `b-${name}`,
  repository_id: 'r-1',
  name,
  head_sha: 'abc',
  protected: false,
  ahead: 0,
  behind: 0,
  environment_id: null,
  last_commit_at: null,
  status: 'clean',
  ...changes,
});

describe('the branch list of a repository', () => {
  const ten = ['b1', 'b2', 'b3', 'main', 'b5', 'b6', 'b7', 'b8', 'b9', 'b10'].map((name) =>
    branch(name),
  );

  it('puts the default branch first and keeps the others in order', () => {
    expect(orderBranches(ten, 'main').map((item) => item.name)).toEqual([
      'main',
      'b1',
      'b2',
      'b3',
      'b5',
      'b6',
      'b7',
      'b8',
      'b9',
      'b10',
    ]);
    expect(orderBranches(ten, 'gone').map((item) => item.name)).toEqual(
      ten.map((item) => item.name),
    );
  });

  it('folds ten branches to six and counts the other four', () => {
    const folded = foldBranches(orderBranches(ten, 'main'), false);
    expect(folded.shown).toHaveLength(6);
    expect(folded.hidden).toBe(4);
    expect(foldBranches(ten, true)).toEqual({ shown: ten, hidden: 0 });
    expect(foldBranches(ten.slice(0, 6), false).hidden).toBe(0);
  });
});

describe('branchDot', () => {
  it.each([
    ['the current branch', { status: 'diverged', ahead: 2 }, true, 'accent', 'Current branch'],
    ['a deploying branch', { status: 'deploying', behind: 3 }, false, 'info', 'Deploying'],
    [
      'a diverged branch',
      { status: 'diverged', ahead: 1, behind: 1 },
      false,
      'danger',
      'Diverged from the default branch',
    ],
    ['a branch only behind', { behind: 3 }, false, 'orange', 'Behind the default branch'],
    ['a branch only ahead', { ahead: 2 }, false, 'success', 'Ahead of the default branch'],
    [
      'a branch ahead and behind',
      { ahead: 2, behind: 1 },
      false,
      'success',
      'Ahead of the default branch',
    ],
    ['an even branch', {}, false, 'muted', 'Up to date'],
  ] as const)('marks %s', (_case, changes, current, tone, label) => {
    expect(branchDot(branch('x', changes), current)).toMatchObject({ tone, label });
  });

  it('draws an even branch as a hollow ring', () => {
    expect(branchDot(branch('x'), false).hollow).toBe(true);
  });
});
