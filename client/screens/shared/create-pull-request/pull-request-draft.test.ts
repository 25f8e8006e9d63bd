import { describe, expect, it } from 'vitest';
import type { Branch, Commit } from '@vantor/contract';
import { compareBranches, defaultBranches, validateDraft } from './pull-request-draft';

const branch = (name: string, ahead: number) => ({ name, ahead }) as Branch;
const commit = (message: string, files = 1, additions = 10, deletions = 2) =>
  ({ message, files_changed: files, additions, deletions }) as Commit;

describe('comparing a source branch with its target', () => {
  const commits = [
    commit('  Newest subject  \n\nbody'),
    commit('Older', 2, 5, 5),
    commit('Oldest'),
  ];

  it('takes as many of the newest commits as the branch is ahead, and sums them', () => {
    expect(compareBranches([branch('feat', 2)], commits, 'feat')).toEqual({
      commits: 2,
      filesChanged: 3,
      additions: 15,
      deletions: 7,
      headMessage: 'Newest subject',
    });
  });

  it.each([
    ['a branch with nothing ahead', [branch('feat', 0)], 0],
    ['a negative count', [branch('feat', -3)], 0],
    ['a branch it does not know', [branch('other', 5)], 0],
  ])('takes nothing for %s', (_case, branches, taken) => {
    const comparison = compareBranches(branches, commits, 'feat');
    expect(comparison.commits).toBe(taken);
    expect(comparison.headMessage).toBeNull();
  });

  it('counts only the 100 commits returned for a branch 150 ahead', () => {
    const hundred = Array.from({ length: 100 }, () => commit('c'));
    expect(compareBranches([branch('feat', 150)], hundred, 'feat').commits).toBe(100);
  });
});

describe('default branches', () => {
  it('targets the default branch and takes the first other branch ahead of it as source', () => {
    const branches = [
      branch('main', 3),
      branch('stale', 0),
      branch('feat/a', 2),
      branch('feat/b', 1),
    ];
    expect(defaultBranches({ default_branch: 'main' }, branches)).toEqual({
      source: 'feat/a',
      target: 'main',
    });
    expect(defaultBranches({ default_branch: 'main' }, [branch('main', 0)])).toEqual({
      source: null,
      target: 'main',
    });
  });
});

describe('validation', () => {
  const base = {
    repositoryId: 'r',
    source: 'feat',
    target: 'main',
    title: 'Fix',
    comparison: null,
  };

  it('reports every group of an empty form together', () => {
    expect(
      validateDraft({
        repositoryId: null,
        source: null,
        target: null,
        title: '  ',
        comparison: null,
      }),
    ).toEqual({
      repository: 'Choose the repository the branch lives in.',
      branches: 'Choose both a source and a target branch.',
      title: 'A title is required.',
      branchesAtOnce: false,
    });
  });

  it.each([
    [{ source: 'main' }, 'The source and target branch must be different.', true],
    [
      {
        comparison: { commits: 0, filesChanged: 0, additions: 0, deletions: 0, headMessage: null },
      },
      'feat has no commits that are missing from main.',
      true,
    ],
    [{ target: null }, 'Choose both a source and a target branch.', false],
    [{}, null, false],
  ])('branches %o → %s', (changes, message, atOnce) => {
    const problems = validateDraft({ ...base, ...changes });
    expect(problems.branches).toBe(message);
    expect(problems.branchesAtOnce).toBe(atOnce);
  });
});
