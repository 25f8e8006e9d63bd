import { describe, expect, it } from 'vitest';
import type { Notification, PullRequest } from '@vantor/contract';
import { deployment } from '../../../test/deployment-fixtures';
import { environment } from '../../../test/environment-fixtures';
import { pullRequest, reviewRequest, user } from '../../../test/pull-request-fixtures';
import { attentionItems, type AttentionSources } from './attention-items';
import { branchEnvironment, focusPullRequest, greeting, orderBranches } from './dashboard-focus';
import {
  healthyEnvironmentSeries,
  openPullRequestSeries,
  reviewsWaitingSeries,
} from './dashboard-series';
import { deltaDisplay, summaryTiles, type TileSources } from './summary-tiles';

/** A local time in March 2025; "now" is the 10th at 15:00, so the window runs from the 4th. */
const at = (day: number, hour = 12, minute = 0) =>
  new Date(2025, 2, day, hour, minute).toISOString();
const NOW = new Date(2025, 2, 10, 15, 0).getTime();
const ME = 'me';

const asked = (requested: string, responded: string | null = null, state = 'pending' as const) => ({
  ...reviewRequest(ME, state),
  requested_at: requested,
  responded_at: responded,
});

function notification(changes: Partial<Notification> = {}): Notification {
  return {
    id: `n-${Math.random()}`,
    user_id: 'u',
    kind: 'mention',
    title: 'Grace mentioned you',
    body: 'Can you look?',
    link: '/pull-requests/abc',
    read: false,
    created_at: at(10, 9),
    ...changes,
  };
}

describe('the seven-day series', () => {
  it.each([
    ['created before the window and still open', { created_at: at(1) }, [1, 1, 1, 1, 1, 1, 1]],
    [
      'merged today counts yesterday, not today',
      { created_at: at(1), merged_at: at(10, 10) },
      [1, 1, 1, 1, 1, 1, 0],
    ],
    ['created today counts only today', { created_at: at(10, 9) }, [0, 0, 0, 0, 0, 0, 1]],
    ['closed on the 6th', { created_at: at(5), closed_at: at(6, 8) }, [0, 1, 0, 0, 0, 0, 0]],
    [
      'created at the last millisecond of the 7th',
      { created_at: new Date(2025, 2, 7, 23, 59, 59, 999).toISOString() },
      [0, 0, 0, 1, 1, 1, 1],
    ],
    ['a creation time that does not parse', { created_at: 'soon' }, [0, 0, 0, 0, 0, 0, 0]],
  ])('open pull requests: %s', (_case, changes: Partial<PullRequest>, expected) => {
    expect(openPullRequestSeries([pullRequest(changes)], NOW)).toEqual(expected);
  });

  it.each([
    ['asked on the 6th, unanswered', asked(at(6)), [0, 0, 1, 1, 1, 1, 1]],
    ['asked on the 5th, answered on the 8th', asked(at(5), at(8)), [0, 1, 1, 1, 0, 0, 0]],
    ['asked of someone else', { ...asked(at(1)), user: user('grace') }, [0, 0, 0, 0, 0, 0, 0]],
  ])('reviews waiting: %s', (_case, request, expected) => {
    expect(reviewsWaitingSeries([pullRequest({ reviewers: [request] })], ME, NOW)).toEqual(
      expected,
    );
  });

  it('counts environments healthy in the past by their latest run then, and today by status', () => {
    const web = environment({ id: 'web', created_at: at(1), status: 'failed' });
    const api = environment({ id: 'api', created_at: at(1), status: 'active' });
    const fresh = environment({ id: 'fresh', created_at: at(8), status: 'active' });
    const runs = [
      deployment({ environment_id: 'web', status: 'active', started_at: at(3) }),
      deployment({ environment_id: 'web', status: 'failed', started_at: at(6) }),
      deployment({ environment_id: 'web', status: 'active', started_at: at(8) }),
      deployment({ environment_id: 'api', status: 'cancelled', started_at: at(7) }),
    ];
    // web: fine until the failure on the 6th, fine again from the 8th, failed by status today.
    // api: never deployed before the 7th, cancelled from then on, active now.
    // fresh: exists from the 8th, never deployed.
    expect(healthyEnvironmentSeries([web, api, fresh], runs, NOW)).toEqual([2, 2, 1, 0, 2, 2, 2]);
  });
});

describe('summary tiles', () => {
  const sources = (changes: Partial<TileSources> = {}): TileSources => ({
    openPullRequests: [],
    openTotal: null,
    myPullRequests: [],
    reviewRequests: [],
    deployments: [],
    environments: [],
    login: ME,
    now: NOW,
    ...changes,
  });
  const tile = (id: string, changes: Partial<TileSources>) =>
    summaryTiles(sources(changes)).find((entry) => entry.id === id)!;

  it('keeps the four tiles in order with their links', () => {
    expect(summaryTiles(sources()).map(({ id, to }) => [id, to])).toEqual([
      ['open-pull-requests', '/pull-requests'],
      ['reviews-waiting', '/reviews'],
      ['deployments-today', '/deployments'],
      ['environments-healthy', '/environments'],
    ]);
  });

  it.each([
    [
      'open pull requests, total from the server',
      'open-pull-requests',
      {
        openPullRequests: [pullRequest({ created_at: at(9) })],
        openTotal: 140,
        myPullRequests: [pullRequest(), pullRequest()],
      },
      140,
      '2 authored by you',
      1,
    ],
    [
      'open pull requests, none mine, no total',
      'open-pull-requests',
      { openPullRequests: [pullRequest({ created_at: at(1) })] },
      1,
      'none of them are yours',
      0,
    ],
    [
      'reviews: none waiting',
      'reviews-waiting',
      { reviewRequests: [pullRequest({ reviewers: [asked(at(5), at(6), 'approved' as never)] })] },
      0,
      'no one is blocked on you',
      0,
    ],
    [
      'reviews: the oldest waiting request is named',
      'reviews-waiting',
      {
        reviewRequests: [
          pullRequest({ reviewers: [asked(at(9))] }),
          pullRequest({ reviewers: [asked(at(2), null, 'commented' as never)] }),
        ],
      },
      2,
      'oldest asked Mar 2',
      1,
    ],
    [
      'deployments: nothing today',
      'deployments-today',
      { deployments: [deployment({ started_at: at(9) })] },
      0,
      'nothing shipped yet today',
      -1,
    ],
    [
      'deployments: one failure today',
      'deployments-today',
      {
        deployments: [
          deployment({ started_at: at(10, 8), status: 'failed' }),
          deployment({ started_at: at(10, 9) }),
        ],
      },
      2,
      '1 failure today',
      2,
    ],
    [
      'deployments: two failures today',
      'deployments-today',
      {
        deployments: [
          deployment({ started_at: at(10, 8), status: 'failed' }),
          deployment({ started_at: null, created_at: at(10, 1), status: 'failed' }),
        ],
      },
      2,
      '2 failures today',
      2,
    ],
    [
      'deployments: all succeeded',
      'deployments-today',
      { deployments: [deployment({ started_at: at(10, 8) })] },
      1,
      'every run succeeded',
      1,
    ],
    [
      'environments: none configured',
      'environments-healthy',
      {},
      0,
      'no environments configured',
      0,
    ],
    [
      'environments: one of one',
      'environments-healthy',
      { environments: [environment({ created_at: at(1) })] },
      1,
      'of 1 environment',
      0,
    ],
    [
      'environments: one of two',
      'environments-healthy',
      {
        environments: [
          environment({ created_at: at(1) }),
          environment({ created_at: at(1), status: 'failed' }),
        ],
      },
      1,
      'of 2 environments',
      -1,
    ],
  ])('%s', (_case, id, changes: Partial<TileSources>, value, caption, delta) => {
    const found = tile(id, changes);
    expect({ value: found.value, caption: found.caption, delta: found.delta.value }).toEqual({
      value,
      caption,
      delta,
    });
  });

  it.each([
    [3, 'up', 'success', '+3'],
    [3, 'down', 'danger', '+3'],
    [-2, 'down', 'success', '\u22122'],
    [-2, 'up', 'danger', '\u22122'],
    [0, 'up', 'muted', '±0'],
  ] as const)('a delta of %i where %s is good reads %s %s', (value, good, tone, text) => {
    expect(deltaDisplay(value, good)).toEqual({ tone, text });
  });
});

describe('the attention list', () => {
  const sources = (changes: Partial<AttentionSources> = {}): AttentionSources => ({
    myPullRequests: [],
    reviewRequests: [],
    deployments: [],
    environments: [],
    notifications: [],
    login: ME,
    now: NOW,
    ...changes,
  });
  const hoursAgo = (hours: number) => new Date(NOW - hours * 3_600_000).toISOString();

  it('lists failed runs of the last two days, redeploying where the environment is known', () => {
    const items = attentionItems(
      sources({
        environments: [environment({ id: 'prod' })],
        deployments: [
          deployment({
            id: 'd47',
            status: 'failed',
            started_at: hoursAgo(47),
            environment_id: 'prod',
            environment_name: 'Production',
            branch: 'main',
            short_sha: 'abc1234',
            commit_message: 'Ship',
          }),
          deployment({
            id: 'd49',
            status: 'failed',
            started_at: hoursAgo(49),
            environment_id: 'prod',
          }),
          deployment({
            id: 'gone',
            status: 'failed',
            started_at: hoursAgo(2),
            environment_id: 'deleted',
          }),
          deployment({
            id: 'ok',
            status: 'active',
            started_at: hoursAgo(1),
            environment_id: 'prod',
          }),
        ],
      }),
    );
    expect(items.map((item) => [item.id, item.action.kind, item.action.label])).toEqual([
      ['deployment:gone', 'open', 'View logs'],
      ['deployment:d47', 'redeploy', 'Redeploy'],
    ]);
    expect(items[1]).toMatchObject({
      title: 'Production deployment failed',
      reason: 'main · abc1234 · Ship',
    });
    expect(items[0]?.action.to).toBe('/deployments/gone');
  });

  it('gives a pull request that is mine and awaits my review one checks item', () => {
    const both = pullRequest({
      checks_summary: { total: 5, success: 3, failure: 2, pending: 0, status: 'failure' },
      source_branch: 'fix/a',
    });
    const items = attentionItems(sources({ myPullRequests: [both], reviewRequests: [both] }));
    const checks = items.filter((item) => item.icon === 'ci');
    expect(checks).toHaveLength(1);
    expect(checks[0]?.reason).toBe('2 of 5 checks failed on fix/a');
  });

  it.each([
    [
      'names the first reviewer who asked for changes',
      [
        reviewRequest('zed', 'approved'),
        { ...reviewRequest('grace', 'changes_requested', 'Grace Hopper'), responded_at: at(9, 8) },
      ],
      'Grace Hopper requested changes on feat/x',
      at(9, 8),
    ],
    [
      'falls back when no reviewer asked',
      [reviewRequest('zed', 'approved')],
      'Changes requested on feat/x',
      at(8),
    ],
  ])('changes requested: %s', (_case, reviewers, reason, time) => {
    const mine = pullRequest({
      status: 'changes_requested',
      reviewers,
      source_branch: 'feat/x',
      updated_at: at(8),
    });
    expect(attentionItems(sources({ myPullRequests: [mine] }))).toMatchObject([
      { id: `changes:${mine.id}`, reason, at: time, action: { label: 'Open' } },
    ]);
  });

  it.each([
    ['waiting', asked(at(9)), 1],
    ['commented, still waiting', asked(at(9), null, 'commented' as never), 1],
    ['already answered', asked(at(9), at(9, 14)), 0],
    ['approved', asked(at(9), null, 'approved' as never), 0],
  ])('review requests: %s', (_case, request, count) => {
    const pr = pullRequest({
      reviewers: [request],
      author: user('ada', 'Ada Lovelace'),
      additions: 12,
      deletions: 4,
      changed_files: 3,
    });
    const items = attentionItems(sources({ reviewRequests: [pr] }));
    expect(items).toHaveLength(count);
    if (count)
      expect(items[0]?.reason).toBe(
        'Ada Lovelace asked for your review · +12 \u22124 across 3 files',
      );
  });

  it.each([
    ['an unread mention', notification(), 1],
    ['an unread comment', notification({ kind: 'comment' }), 1],
    ['a read mention', notification({ read: true }), 0],
    ['a comment without a link', notification({ kind: 'comment', link: null }), 0],
    ['a link to another site', notification({ link: 'https://elsewhere.example/x' }), 0],
    ['a protocol-relative link', notification({ link: '//elsewhere.example/x' }), 0],
    ['another kind', notification({ kind: 'deployment' as never }), 0],
  ])('mentions: %s', (_case, entry, count) => {
    expect(attentionItems(sources({ notifications: [entry] }))).toHaveLength(count);
  });

  it('orders by priority, then newest first, with unreadable times last', () => {
    const review = (time: string) => pullRequest({ reviewers: [asked(time)] });
    const items = attentionItems(
      sources({
        notifications: [notification({ id: 'n1', created_at: at(10, 14) })],
        reviewRequests: [review('never'), review(at(9)), review(at(10, 1))],
        environments: [environment({ id: 'prod' })],
        deployments: [
          deployment({ id: 'd', status: 'failed', started_at: at(9), environment_id: 'prod' }),
        ],
      }),
    );
    expect(items.map((item) => [item.priority, item.at])).toEqual([
      [0, new Date(at(9)).toISOString()],
      [3, at(10, 1)],
      [3, at(9)],
      [3, 'never'],
      [4, at(10, 14)],
    ]);
  });
});

describe('focus, branches and greeting', () => {
  it.each([
    ['the pull request on the workspace branch', 'feat/b', 'b'],
    ['else the latest updated', 'feat/none', 'c'],
    ['with no branch, the latest updated', null, 'c'],
  ])('focus: %s', (_case, branch, title) => {
    const mine = [
      pullRequest({ title: 'a', source_branch: 'feat/a', updated_at: at(5) }),
      pullRequest({ title: 'b', source_branch: 'feat/b', updated_at: at(6) }),
      pullRequest({ title: 'c', source_branch: 'feat/c', updated_at: at(9) }),
    ];
    expect(focusPullRequest(mine, branch)?.title).toBe(title);
  });

  it('has no focus without pull requests of mine', () => {
    expect(focusPullRequest([], 'main')).toBeNull();
  });

  it('puts the current branch first, then newest commits, undated last, six at most', () => {
    const branch = (name: string, last: string | null) => ({
      id: name,
      repository_id: 'r',
      name,
      head_sha: 'x',
      protected: false,
      ahead: 0,
      behind: 0,
      environment_id: null,
      last_commit_at: last,
      status: 'clean' as const,
    });
    const branches = [
      branch('old', at(1)),
      branch('undated', null),
      branch('current', at(2)),
      branch('new', at(9)),
      branch('b3', at(3)),
      branch('b4', at(4)),
      branch('b5', at(5)),
      branch('bad', 'x'),
    ];
    expect(orderBranches(branches, 'current').map((entry) => entry.name)).toEqual([
      'current',
      'new',
      'b5',
      'b4',
      'b3',
      'old',
    ]);
  });

  it('finds the environment of a branch by id or by tracked branch', () => {
    const envs = [
      environment({ id: 'e1', branch: 'main' }),
      environment({ id: 'e2', branch: 'dev' }),
    ];
    const branch = { name: 'dev', environment_id: null } as never;
    expect(branchEnvironment(branch, envs)?.id).toBe('e2');
    expect(branchEnvironment({ name: 'x', environment_id: 'e1' } as never, envs)?.id).toBe('e1');
    expect(branchEnvironment({ name: 'x', environment_id: null } as never, envs)).toBeUndefined();
  });

  it.each([
    [4, 'Ada Lovelace', 'Good night, Ada'],
    [5, '  Ada  Lovelace', 'Good morning, Ada'],
    [12, 'Ada', 'Good afternoon, Ada'],
    [18, '   ', 'Good evening, ada'],
    [23, null, 'Good evening, ada'],
  ])('at %i:00 greets %s', (hour, name, expected) => {
    expect(greeting(new Date(2025, 2, 10, hour).getTime(), name, 'ada')).toBe(expected);
  });
});
