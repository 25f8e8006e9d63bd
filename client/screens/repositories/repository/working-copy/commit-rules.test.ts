import { describe, expect, it } from 'vitest';
import { commitBlockedReason, commitMessage, withCommitType } from './commit-rules';

describe('withCommitType', () => {
  it.each([
    ['feat(ui)!: add x', 'fix', 'fix: add x'],
    ['add x', 'fix', 'fix: add x'],
    ['FEAT: add x', 'docs', 'docs: add x'],
    ['chore(deps):   bump y', 'build', 'build: bump y'],
    ['', 'feat', 'feat: '],
    // Only a leading type is a prefix; the rest is kept as typed.
    ['add fix: for z', 'fix', 'fix: add fix: for z'],
    ['v2: ship', 'feat', 'feat: v2: ship'],
  ])('%j with %s', (summary, type, expected) => {
    expect(withCommitType(summary, type)).toBe(expected);
  });
});

describe('commitBlockedReason', () => {
  const staged = [
    {
      path: 'a',
      previous_path: null,
      status: 'modified' as const,
      additions: 1,
      deletions: 0,
      binary: false,
    },
  ];
  const conflict = (resolved: boolean) => ({
    path: 'c',
    kind: 'both_modified' as const,
    markers: 1,
    resolved,
  });
  it.each([
    [
      'one unresolved conflict',
      { staged, conflicted: [conflict(false)] },
      false,
      'x',
      'Resolve 1 conflicted file before committing',
    ],
    [
      'conflicts go first',
      { staged: [], conflicted: [conflict(false), conflict(false)] },
      false,
      '',
      'Resolve 2 conflicted files before committing',
    ],
    ['resolved conflicts do not block', { staged, conflicted: [conflict(true)] }, false, 'x', null],
    [
      'nothing staged',
      { staged: [], conflicted: [] },
      false,
      'x',
      'Stage at least one file, or switch on “Amend last commit”',
    ],
    ['nothing staged, amending', { staged: [], conflicted: [] }, true, 'x', null],
    [
      'blank summary',
      { staged, conflicted: [] },
      false,
      '   ',
      'Write a summary line before committing',
    ],
    ['long summary', { staged, conflicted: [] }, false, 'x'.repeat(73), null],
  ])('%s', (_name, status, amend, summary, reason) => {
    expect(commitBlockedReason(status, amend, summary)).toBe(reason);
  });
});

describe('commitMessage', () => {
  it.each([
    ['  fix: a  ', '', 'fix: a'],
    ['fix: a', '  \n ', 'fix: a'],
    ['fix: a', '\nWhy it changed.\n\nMore.\n', 'fix: a\n\nWhy it changed.\n\nMore.'],
  ])('%j + %j', (summary, description, message) => {
    expect(commitMessage(summary, description)).toBe(message);
  });
});
