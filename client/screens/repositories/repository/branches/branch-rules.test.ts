import { describe, expect, it } from 'vitest';
import { branchMenuRules } from './branch-menu-rules';
import { compareVerdict } from './compare-verdict';
import { deletionWarning } from './delete-branch-dialog';
import { renameProblem } from './rename-branch-dialog';

describe('branchMenuRules', () => {
  const local = 'Only the desktop app can reach a working copy';
  it.each([
    [
      { name: 'main', protected: true },
      false,
      null,
      { checkout: null, pullRequest: 'nothing to merge', change: 'main is protected' },
    ],
    [
      { name: 'main', protected: false },
      true,
      null,
      {
        checkout: 'already checked out',
        pullRequest: 'nothing to merge',
        change: 'The default branch cannot be deleted',
      },
    ],
    [
      { name: 'release/1', protected: true },
      false,
      local,
      { checkout: local, pullRequest: null, change: 'release/1 is protected' },
    ],
    [
      { name: 'feature/x', protected: false },
      false,
      null,
      { checkout: null, pullRequest: null, change: null },
    ],
  ])('%j, checked out %j, local reason %j', (branch, checkedOut, reason, rules) => {
    expect(branchMenuRules(branch, 'main', checkedOut, reason)).toEqual(rules);
  });
});

describe('deletionWarning', () => {
  it.each([
    [
      3,
      'feature/x is 3 commits ahead of main. Those commits are not merged anywhere else and become unreachable once the branch is gone.',
      true,
    ],
    [
      1,
      'feature/x is 1 commit ahead of main. Those commits are not merged anywhere else and become unreachable once the branch is gone.',
      true,
    ],
    [0, 'feature/x has no commits that are missing from main, so nothing is lost.', false],
  ])('%j ahead', (ahead, text, loses) => {
    expect(deletionWarning({ name: 'feature/x', ahead }, 'main')).toEqual({ text, loses });
  });
});

describe('renameProblem', () => {
  const names = ['main', 'feature/x', 'feature/y'];
  it.each([
    ['feature/x', 'Pick a name different from the current one.'],
    [' feature/x ', 'Pick a name different from the current one.'],
    ['feature..z', 'Branch names cannot contain "..".'],
    ['feature/z.lock', 'Branch names cannot end with "." or ".lock".'],
    ['feature/y', '"feature/y" already exists in this repository.'],
    ['feature/z', null],
  ])('renaming feature/x to %j', (next, problem) => {
    expect(renameProblem('feature/x', next, names)).toBe(problem);
  });
});

describe('compareVerdict', () => {
  const side = (name: string, ahead: number) => ({ name, ahead });
  it.each([
    [
      side('a', 2),
      side('a', 2),
      'Both sides are the same branch — there is nothing to compare.',
      false,
    ],
    [
      side('main', 0),
      side('feature/x', 3),
      'feature/x carries 3 commits that main does not.',
      true,
    ],
    [
      side('feature/y', 4),
      side('feature/x', 3),
      'feature/y carries 1 commit that feature/x does not.',
      false,
    ],
    [
      side('feature/y', 3),
      side('feature/x', 3),
      'feature/x and feature/y sit the same distance from main.',
      false,
    ],
  ])('base %j, compare %j', (base, compare, text, accent) => {
    expect(compareVerdict(base, compare, 'main')).toEqual({ text, accent });
  });
});
