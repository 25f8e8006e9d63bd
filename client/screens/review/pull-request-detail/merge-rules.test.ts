import { describe, expect, it } from 'vitest';
import type { Branch, PullRequest } from '@vantor/contract';
import { pullRequest, reviewRequest } from '../../../test/pull-request-fixtures';
import { defaultCommitSubject, mergeState } from './merge-rules';

const checks = (failure: number, pending: number, total: number, neutral = 0) => ({
  total,
  failure,
  pending,
  success: total - failure - pending - neutral,
  status: 'queued' as const,
});
const branch = (name: string, isProtected: boolean) => ({ name, protected: isProtected }) as Branch;
const protectedMain = [branch('main', true)];

const ready: Partial<PullRequest> = {
  source_branch: 'feature/x',
  target_branch: 'main',
  mergeable: null,
  checks_summary: checks(0, 0, 0),
};

describe('merge rules', () => {
  it.each<[string, Partial<PullRequest>, readonly Branch[], string[], string[], boolean]>([
    ['nothing to say', {}, [], [], [], true],
    [
      'merged',
      { status: 'merged' },
      [],
      ['error: This pull request has already been merged.'],
      [],
      false,
    ],
    [
      'closed',
      { status: 'closed' },
      [],
      ['error: This pull request is closed. Reopen it before merging.'],
      [],
      false,
    ],
    [
      'an open pull request flagged as draft',
      { status: 'open', draft: true },
      [],
      ['error: Draft pull requests cannot be merged until they are marked ready for review.'],
      [],
      false,
    ],
    [
      'conflicts',
      { mergeable: false },
      [],
      ['error: feature/x has conflicts with main that must be resolved.'],
      [],
      false,
    ],
    ['no conflicts', { mergeable: true }, [], [], ['No conflicts with the base branch'], true],
    [
      'one failing and one pending check: only the failure',
      { checks_summary: checks(1, 1, 3) },
      [],
      ['error: 1 required check failing.'],
      [],
      false,
    ],
    [
      'two failing checks',
      { checks_summary: checks(2, 0, 3) },
      [],
      ['error: 2 required checks failing.'],
      [],
      false,
    ],
    [
      'only pending checks warn and allow merging',
      { checks_summary: checks(0, 1, 2) },
      [],
      ['warning: 1 check still running.'],
      [],
      true,
    ],
    [
      'one passing check, in the plural',
      { checks_summary: checks(0, 0, 1) },
      [],
      [],
      ['All 1 checks have passed'],
      true,
    ],
    [
      'a cancelled check among passing ones is not called passed',
      { checks_summary: checks(0, 0, 4, 1) },
      [],
      [],
      ['3 of 4 checks passed, none failing'],
      true,
    ],
    [
      'a protected target without approval',
      {},
      protectedMain,
      ['error: main is protected and requires at least 1 approving review.'],
      [],
      false,
    ],
    [
      'a protected target with one approval and one request for changes',
      {
        reviewers: [
          reviewRequest('ada', 'approved'),
          reviewRequest('bo', 'changes_requested', 'Bo'),
        ],
      },
      protectedMain,
      ['error: Bo requested changes.'],
      ['1 approving review on a protected branch'],
      false,
    ],
    [
      'two approvals on an unprotected target',
      { reviewers: [reviewRequest('ada', 'approved'), reviewRequest('bo', 'approved')] },
      [branch('main', false)],
      [],
      ['2 approving reviews'],
      true,
    ],
    [
      'a target missing from the branch list counts as unprotected',
      {},
      [branch('release', true)],
      [],
      [],
      true,
    ],
  ])('%s', (_case, changes, branches, blockers, satisfied, canMerge) => {
    const state = mergeState(pullRequest({ ...ready, ...changes }), branches);
    expect(state.blockers.map((blocker) => `${blocker.severity}: ${blocker.message}`)).toEqual(
      blockers,
    );
    expect(state.satisfied).toEqual(satisfied);
    expect(state.canMerge).toBe(canMerge);
  });

  it('keeps every rule in order when several hold', () => {
    const bo = reviewRequest('bo', 'changes_requested');
    const state = mergeState(
      pullRequest({
        ...ready,
        status: 'draft',
        mergeable: false,
        checks_summary: checks(1, 0, 1),
        reviewers: [bo],
      }),
      protectedMain,
    );
    expect(state.blockers.map((blocker) => blocker.id)).toEqual([
      'draft',
      'conflicts',
      'checks-failing',
      `changes-${bo.user.id}`,
      'approvals',
    ]);
  });
});

describe('default commit subject', () => {
  const item = pullRequest({ title: 'Add retries', number: 42, source_branch: 'feat/retry' });
  it.each([
    ['squash', 'Add retries (#42)'],
    ['merge', 'Merge pull request #42 from feat/retry'],
    ['rebase', 'Merge pull request #42 from feat/retry'],
  ] as const)('%s', (strategy, subject) => {
    expect(defaultCommitSubject(strategy, item)).toBe(subject);
  });
});
