import { describe, expect, it } from 'vitest';
import {
  commitBody,
  commitSubject,
  deploymentSchema,
  deploymentTargetSchema,
  diffLineSchema,
  displayName,
  isMergeCommit,
  pageSchema,
  pullRequestSchema,
  rollupChecksStatus,
  userSchema,
  type Deployment,
  type PullRequest,
  type User,
} from '@vantor/contract';

import * as fixtures from '../../test/realtime-fixtures';

// The shared valid records, with the variations these schemas must also accept.
const user: User = { ...fixtures.user, updated_at: '2025-03-04T14:03:09.123+02:00' };
const deployment: Deployment = { ...fixtures.deployment, triggered_by: user };
const pullRequest: PullRequest = {
  ...fixtures.pullRequest,
  author: user,
  labels: [{ id: '9a8b7c6d-0000-4000-8000-00000000000b', name: 'ui', color: 'blue' }],
  reviewers: [
    { user, state: 'commented', requested_at: '2025-03-04T14:03:09Z', responded_at: null },
  ],
  checks_summary: { total: 1, success: 1, failure: 0, pending: 0, status: 'success' },
};

describe('displayName', () => {
  it.each([
    ['Mara Quill', 'Mara Quill'],
    ['   ', 'mara'],
    ['', 'mara'],
    [null, 'mara'],
  ])('name %j shows as %j', (name, expected) => {
    expect(displayName({ login: 'mara', name: name as string })).toBe(expected);
  });
});

describe('rollupChecksStatus', () => {
  it.each([
    [{ total: 0, success: 0, failure: 0, pending: 0 }, 'queued'],
    [{ total: 3, success: 2, failure: 0, pending: 0 }, 'skipped'],
    [{ total: 3, success: 1, failure: 1, pending: 1 }, 'failure'],
    [{ total: 3, success: 2, failure: 0, pending: 1 }, 'in_progress'],
    [{ total: 3, success: 3, failure: 0, pending: 0 }, 'success'],
    [{ total: -1, success: 0, failure: 0, pending: 0 }, 'queued'],
  ] as const)('%o rolls up to %s', (summary, expected) => {
    expect(rollupChecksStatus(summary)).toBe(expected);
  });
});

describe('commit message', () => {
  it.each([
    ['Fix the login form', 'Fix the login form', null],
    ['Fix it   \n\nBecause it broke.\n', 'Fix it', 'Because it broke.'],
    ['Subject\r\nBody line', 'Subject', 'Body line'],
    ['Subject\n   \n  ', 'Subject', null],
    ['', '', null],
  ])('%j has subject %j and body %j', (message, subject, body) => {
    expect(commitSubject(message)).toBe(subject);
    expect(commitBody(message)).toBe(body);
  });

  it('tolerates a missing message', () => {
    expect(commitSubject(null)).toBe('');
    expect(commitBody(undefined)).toBeNull();
  });

  it('treats a commit with two parents as a merge commit', () => {
    expect(isMergeCommit({ parents: ['a', 'b'] })).toBe(true);
    expect(isMergeCommit({ parents: ['a'] })).toBe(false);
    expect(isMergeCommit({ parents: undefined as unknown as string[] })).toBe(false);
  });
});

describe('record schemas', () => {
  it('accepts complete records, timestamps with offsets included', () => {
    expect(deploymentSchema.safeParse(deployment).success).toBe(true);
    expect(pullRequestSchema.safeParse(pullRequest).success).toBe(true);
  });

  it.each([
    ['a deployment without steps', deploymentSchema, { ...deployment, steps: undefined }],
    ['a deployment with an unknown status', deploymentSchema, { ...deployment, status: 'done' }],
    ['a deployment with a malformed id', deploymentSchema, { ...deployment, id: 'dep-1' }],
    ['a user with a date-only timestamp', userSchema, { ...user, created_at: '2025-03-04' }],
    ['a user with a numeric login', userSchema, { ...user, login: 7 }],
    ['a user missing a nullable member', userSchema, { ...user, role_hint: undefined }],
    ['a pull request with a fractional number', pullRequestSchema, { ...pullRequest, number: 4.5 }],
    [
      'a pull request whose reviewer has an unknown state',
      pullRequestSchema,
      { ...pullRequest, reviewers: [{ ...pullRequest.reviewers[0], state: 'maybe' }] },
    ],
    [
      'a pull request whose label has an unknown colour',
      pullRequestSchema,
      { ...pullRequest, labels: [{ ...pullRequest.labels[0], color: 'pink' }] },
    ],
  ])('rejects %s', (_name, schema, value) => {
    expect(schema.safeParse(value).success).toBe(false);
  });

  it('gives a diff line without segments an empty list', () => {
    const line = diffLineSchema.parse({
      kind: 'added',
      old_number: null,
      new_number: 3,
      content: 'x',
    });
    expect(line.segments).toEqual([]);
  });

  it('accepts any JSON value as target configuration, but not other values', () => {
    const target = {
      id: deployment.id,
      project_id: deployment.project_id,
      name: 'edge',
      kind: 'custom_webhook',
      config: { url: 'https://example.com/hook', retries: [1, 2], signed: true, note: null },
      strategy: 'rolling',
      created_at: '2025-03-04T14:03:09Z',
    };
    expect(deploymentTargetSchema.safeParse(target).success).toBe(true);
    expect(deploymentTargetSchema.safeParse({ ...target, config: undefined }).success).toBe(false);
  });

  it('validates every item of a page', () => {
    const page = { items: [user], total: 1, page: 1, has_more: false };
    expect(pageSchema(userSchema).safeParse(page).success).toBe(true);
    expect(pageSchema(userSchema).safeParse({ ...page, items: [{}] }).success).toBe(false);
    expect(pageSchema(userSchema).safeParse({ ...page, has_more: 'no' }).success).toBe(false);
  });
});
