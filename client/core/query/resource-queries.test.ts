import type { FetchQueryOptions } from '@tanstack/react-query';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { stubApi } from '../../test/api-stub';
import { createQueryClient } from './query-client';
import {
  activityListQuery,
  checksQuery,
  deploymentListQuery,
  environmentListQuery,
  issueListQuery,
  memberListQuery,
  projectListQuery,
  projectQuery,
  pullRequestListQuery,
  repositoryCommitsQuery,
  repositoryListQuery,
  repositoryPullRequestsQuery,
  repositoryQuery,
} from './resource-queries';

const page = { items: [{ id: 'x' }], total: 1, page: 1, has_more: false };

/** The query string's members, as the key compares them: absent ones left out. */
const sentParams = (path: string) => Object.fromEntries(new URL(path, 'http://api').searchParams);

const keyParams = (key: readonly unknown[]) =>
  Object.fromEntries(
    Object.entries(key.at(-1) as Record<string, unknown>)
      .filter(([, value]) => value !== undefined)
      .map(([name, value]) => [name, String(value)]),
  );

describe('list definitions', () => {
  afterEach(() => vi.unstubAllGlobals());

  // Each key is the request it stands for, so two screens that share a key share an answer, and
  // the value under it is always the whole page.
  it.each([
    ['projects', projectListQuery({ organization_id: 'o', per_page: 100 }), '/projects'],
    [
      'repositories',
      repositoryListQuery({ project_id: 'p', q: 'api', per_page: 100 }),
      '/repositories',
    ],
    [
      'commits',
      repositoryCommitsQuery('r', { branch: 'main', per_page: 100 }),
      '/repositories/r/commits',
    ],
    [
      'repository pull requests',
      repositoryPullRequestsQuery('r', { per_page: 100 }),
      '/repositories/r/pull-requests',
    ],
    [
      'pull requests',
      pullRequestListQuery({ project_id: 'p', status: 'open', author: 'me', per_page: 25 }),
      '/pull-requests',
    ],
    ['issues', issueListQuery({ state: 'open', per_page: 100 }), '/issues'],
    ['environments', environmentListQuery({ project_id: 'p', per_page: 50 }), '/environments'],
    [
      'environments without a project',
      environmentListQuery({ project_id: undefined, per_page: 50 }),
      '/environments',
    ],
    ['deployments', deploymentListQuery({ environment_id: 'e', per_page: 20 }), '/deployments'],
    [
      'activities',
      activityListQuery({ project_id: 'p', kind: ['commit_pushed', 'pr_opened'], per_page: 50 }),
      '/activities',
    ],
    ['members', memberListQuery('o', { q: 'ada', per_page: 100 }), '/organizations/o/members'],
  ])(
    '%s: the request carries the key parameters and the page is kept whole',
    async (_name, options, path) => {
      const seen = stubApi({ [`GET ${path}`]: () => ({ status: 200, body: page }) });
      const client = createQueryClient();
      // The rows hold different record types; only the key and the answer matter here.
      const value = await client.fetchQuery(options as FetchQueryOptions);
      expect(seen).toHaveLength(1);
      expect(sentParams(seen[0]!.path)).toEqual(keyParams(options.queryKey));
      expect(value).toEqual(page);
      expect(client.getQueryData(options.queryKey)).toEqual(page);
    },
  );

  it('fails a list answer without a list rather than caching it', async () => {
    stubApi({ 'GET /environments': () => ({ status: 200, body: { total: 0 } }) });
    const client = createQueryClient();
    const options = environmentListQuery({ project_id: 'p', per_page: 50 });
    await expect(client.fetchQuery({ ...options, retry: false })).rejects.toThrow(
      'The API answered a list request without a list.',
    );
    expect(client.getQueryData(options.queryKey)).toBeUndefined();
  });
});

describe('records and sub-resources', () => {
  afterEach(() => vi.unstubAllGlobals());

  const gone = { status: 404, body: { error: { code: 'NOT_FOUND', message: 'gone' } } };

  // Every screen reading one of these keys gets one shape, whatever the server answered.
  it.each([
    [
      'a project',
      projectQuery('p'),
      'GET /projects/p',
      { status: 200, body: { id: 'p' } },
      { id: 'p' },
    ],
    ['a project the server no longer has', projectQuery('p'), 'GET /projects/p', gone, null],
    [
      'a repository',
      repositoryQuery('r'),
      'GET /repositories/r',
      { status: 200, body: { id: 'r' } },
      { id: 'r' },
    ],
    [
      'a repository the server no longer has',
      repositoryQuery('r'),
      'GET /repositories/r',
      gone,
      null,
    ],
    [
      'the checks',
      checksQuery('q'),
      'GET /pull-requests/q/checks',
      { status: 200, body: [{ id: 'c' }] },
      [{ id: 'c' }],
    ],
    [
      'the checks of a pull request the server no longer has',
      checksQuery('q'),
      'GET /pull-requests/q/checks',
      gone,
      [],
    ],
  ])('holds %s in one shape', async (_name, options, route, answer, expected) => {
    stubApi({ [route]: () => answer });
    const client = createQueryClient();
    expect(await client.fetchQuery(options as FetchQueryOptions)).toEqual(expected);
  });

  it('fails a check answer without a list rather than caching it', async () => {
    stubApi({ 'GET /pull-requests/q/checks': () => ({ status: 200, body: { checks: [] } }) });
    const client = createQueryClient();
    const options = checksQuery('q');
    await expect(client.fetchQuery({ ...options, retry: false })).rejects.toThrow(
      'The API answered a check request without a list.',
    );
    expect(client.getQueryData(options.queryKey)).toBeUndefined();
  });
});
