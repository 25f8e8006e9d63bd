import { describe, expect, it } from 'vitest';
import {
  ACTIVE_DEPLOYMENT_STATUSES,
  ActivityKind,
  CheckStatus,
  DeploymentStatus,
  FileChangeStatus,
  NotificationKind,
  OPEN_PULL_REQUEST_STATUSES,
  PullRequestStatus,
  ReviewState,
  Role,
  Permission,
  type TonedEnumeration,
} from '.';

describe('labels and tones', () => {
  it.each([
    ['review state "commented"', ReviewState.label('commented'), 'Reviewing'],
    ['deployment status "active"', DeploymentStatus.label('active'), 'Successful'],
    [
      'pull request status "changes_requested"',
      PullRequestStatus.tone('changes_requested'),
      'warning',
    ],
    ['review state "changes_requested"', ReviewState.tone('changes_requested'), 'danger'],
    ['check status "in_progress"', CheckStatus.label('in_progress'), 'In progress'],
    ['activity kind "review_approved"', ActivityKind.label('review_approved'), 'Approved'],
    ['notification kind "ci_failed"', NotificationKind.tone('ci_failed'), 'danger'],
    ['file change "renamed" mark', FileChangeStatus.mark('renamed'), 'R'],
  ])('%s', (_name, actual, expected) => {
    expect(actual).toBe(expected);
  });

  it.each(['unknown', '', 'constructor', 'toString', '__proto__', 'hasOwnProperty'])(
    'finds nothing for the word %j outside the tables',
    (word) => {
      expect(PullRequestStatus.label(word)).toBeUndefined();
      expect(PullRequestStatus.tone(word)).toBeUndefined();
      expect(FileChangeStatus.mark(word)).toBeUndefined();
      expect(PullRequestStatus.has(word)).toBe(false);
    },
  );

  it('keeps the declared order of the values', () => {
    expect(Role.values).toEqual([
      'owner',
      'admin',
      'maintainer',
      'developer',
      'reviewer',
      'viewer',
    ]);
    expect(DeploymentStatus.values.at(-1)).toBe('cancelled');
    expect(Permission.values).toHaveLength(16);
  });

  it('lets one piece of code serve every toned enumeration', () => {
    const toned: readonly TonedEnumeration<string>[] = [
      PullRequestStatus,
      ReviewState,
      CheckStatus,
    ];
    expect(toned.map((enumeration) => enumeration.tone('changes_requested'))).toEqual([
      'warning',
      'danger',
      undefined,
    ]);
  });

  it('rejects non-text values in a membership test', () => {
    expect(Role.has(null)).toBe(false);
    expect(Role.has(1)).toBe(false);
    expect(Role.has('owner')).toBe(true);
  });
});

describe('derived sets', () => {
  it.each([
    ['health_check', true],
    ['queued', true],
    ['rolled_back', false],
    ['active', false],
  ])('deployment status %s is active: %s', (status, expected) => {
    expect(ACTIVE_DEPLOYMENT_STATUSES.has(status)).toBe(expected);
  });

  it.each([
    ['approved', true],
    ['draft', true],
    ['merged', false],
    ['closed', false],
  ])('pull request status %s is open: %s', (status, expected) => {
    expect(OPEN_PULL_REQUEST_STATUSES.has(status)).toBe(expected);
  });

  it('lists only statuses of their enumerations, in declared order', () => {
    expect(ACTIVE_DEPLOYMENT_STATUSES.values).toEqual(DeploymentStatus.values.slice(0, 5));
    expect(OPEN_PULL_REQUEST_STATUSES.values).toEqual(PullRequestStatus.values.slice(0, 4));
  });
});
