import { describe, expect, it } from 'vitest';
import { gitStatusSchema } from '../../../../core/git';
import {
  fetchSummary,
  popBlockedReason,
  pullBlockedReason,
  pushBlockedReason,
  pushHint,
  stashBlockedReason,
} from './toolbar-rules';

const status = (parts: Record<string, unknown> = {}) =>
  gitStatusSchema.parse({ repository_path: '/w', branch: 'main', ...parts });

describe('remote buttons', () => {
  it.each([
    [
      'no upstream',
      { upstream: null, ahead: 2, behind: 3 },
      'This branch has no upstream to pull from',
      null,
      'Push will publish this branch and set its upstream',
    ],
    [
      'in step',
      { upstream: 'origin/main', ahead: 0, behind: 0 },
      'Nothing to pull — already up to date',
      'Nothing to push — origin has every local commit',
      null,
    ],
    [
      'behind only',
      { upstream: 'origin/main', ahead: 0, behind: 2 },
      null,
      'Nothing to push — origin has every local commit',
      null,
    ],
    [
      'ahead only',
      { upstream: 'origin/main', ahead: 1, behind: 0 },
      'Nothing to pull — already up to date',
      null,
      null,
    ],
    [
      'no upstream, nothing to push',
      { upstream: null, ahead: 0, behind: 0 },
      'This branch has no upstream to pull from',
      null,
      'Push will publish this branch and set its upstream',
    ],
  ])('%s', (_name, counts, pull, push, hint) => {
    const current = status(counts);
    expect(pullBlockedReason(current)).toBe(pull);
    expect(pushBlockedReason(current)).toBe(push);
    expect(pushHint(current)).toBe(hint);
  });
});

describe('stash buttons', () => {
  it.each([
    ['clean', {}, 'Nothing to stash — the working copy is clean'],
    ['an untracked file', { untracked: [{ path: 'a', status: 'untracked' }] }, null],
    ['a conflict', { conflicted: [{ path: 'a', kind: 'both_modified' }] }, null],
  ])('stash with %s', (_name, parts, reason) => {
    expect(stashBlockedReason(status(parts))).toBe(reason);
  });

  it.each([
    [0, 'The stash is empty'],
    [2, null],
  ])('pop with %i stashed', (count, reason) => {
    expect(popBlockedReason({ stash_count: count })).toBe(reason);
  });
});

describe('fetchSummary', () => {
  it.each([
    [{ ahead: 1, behind: 4, message: '' }, '4 behind · 1 ahead'],
    [{ ahead: 1, behind: 4, message: '  ' }, '4 behind · 1 ahead'],
    [{ ahead: 0, behind: 0, message: 'From origin\n * main' }, 'From origin\n * main'],
  ])('%o', (result, text) => {
    expect(fetchSummary(result)).toBe(text);
  });
});
