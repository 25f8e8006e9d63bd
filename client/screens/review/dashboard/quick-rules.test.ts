import { describe, expect, it } from 'vitest';
import { quickActionReasons, type QuickActionInputs } from './quick-actions';
import {
  branchNameProblem,
  initialBranchSource,
  initialPullRequestBranches,
} from './quick-dialog-rules';

const TAKEN = 'That branch already exists.';
const SHAPE = 'Branch names cannot contain spaces or start and end with a slash.';

describe('new branch names', () => {
  it.each([
    ['feature/checkout', null],
    ['  feature/checkout  ', null],
    ['', null],
    ['main', TAKEN],
    [' main ', TAKEN],
    ['feature/check out', SHAPE],
    ['feature/\tx', SHAPE],
    ['/feature', SHAPE],
    ['feature/', SHAPE],
  ])('%j → %s', (name, problem) => {
    expect(branchNameProblem(name, ['main', 'develop'])).toBe(problem);
  });
});

describe('where the dialogs start', () => {
  it.each([
    ['develop', 'main', ['a'], 'develop'],
    [null, 'trunk', ['a'], 'trunk'],
    [null, null, ['first', 'second'], 'first'],
    [null, null, [], 'main'],
  ])('a branch from %s / default %s / %j starts at %s', (workspace, fallback, names, from) => {
    expect(initialBranchSource(workspace, fallback, names)).toBe(from);
  });

  it.each([
    ['feat/x', 'trunk', ['trunk', 'feat/x'], { source: 'feat/x', target: 'trunk' }],
    [null, null, ['main', 'dev'], { source: 'dev', target: 'main' }],
    [null, 'main', ['main'], { source: '', target: 'main' }],
  ])('a pull request from %s / default %s / %j', (workspace, fallback, names, expected) => {
    expect(initialPullRequestBranches(workspace, fallback, names)).toEqual(expected);
  });
});

describe('quick actions', () => {
  const inputs = (changes: Partial<QuickActionInputs> = {}): QuickActionInputs => ({
    workspaceStatus: 'ready',
    repositorySelected: true,
    repositoryLoaded: true,
    branchCount: 3,
    environmentCount: 2,
    ...changes,
  });

  it.each([
    [
      'all can act',
      {},
      { newPullRequest: null, newBranch: null, deploy: null, openRepository: null },
    ],
    [
      'one branch',
      { branchCount: 1 },
      {
        newPullRequest: 'This repository needs at least two branches to open a pull request.',
        newBranch: null,
        deploy: null,
        openRepository: null,
      },
    ],
    [
      'no branches, no environments',
      { branchCount: 0, environmentCount: 0 },
      {
        newPullRequest: 'This repository needs at least two branches to open a pull request.',
        newBranch: 'This repository has no branch to start from yet.',
        deploy: 'This project has no environments to deploy to yet.',
        openRepository: null,
      },
    ],
    [
      'no repository',
      { repositorySelected: false, repositoryLoaded: false },
      {
        newPullRequest: 'Select a repository in the sidebar first.',
        newBranch: 'Select a repository in the sidebar first.',
        deploy: null,
        openRepository: 'Select a repository in the sidebar first.',
      },
    ],
    [
      'an organization without projects',
      { workspaceStatus: 'empty' as const },
      {
        newPullRequest: 'Create a project first.',
        newBranch: 'Create a project first.',
        deploy: 'Create a project first.',
        openRepository: 'Create a project first.',
      },
    ],
  ])('%s', (_case, changes: Partial<QuickActionInputs>, expected) => {
    expect(quickActionReasons(inputs(changes))).toEqual(expected);
  });
});
