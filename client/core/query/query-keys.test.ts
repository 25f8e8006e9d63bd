import { hashKey, QueryClient } from '@tanstack/react-query';
import { describe, expect, it } from 'vitest';
import { queryKeys } from './query-keys';

const params = { per_page: 20 };

describe('queryKeys', () => {
  it.each([
    [queryKeys.health, ['health']],
    [queryKeys.auth.all, ['auth']],
    [queryKeys.auth.me, ['auth', 'me']],
    [queryKeys.organizations.all, ['organizations']],
    [queryKeys.organizations.list(params), ['organizations', 'list', params]],
    [queryKeys.organizations.members('o1', params), ['organizations', 'o1', 'members', params]],
    [queryKeys.projects.all, ['projects']],
    [queryKeys.projects.list(), ['projects', 'list', {}]],
    [queryKeys.projects.detail('p1'), ['projects', 'detail', 'p1']],
    [queryKeys.repositories.all, ['repositories']],
    [queryKeys.repositories.list(params), ['repositories', 'list', params]],
    [queryKeys.repositories.detail('r1'), ['repositories', 'detail', 'r1']],
    [queryKeys.repositories.branches('r1', params), ['repositories', 'r1', 'branches', params]],
    [queryKeys.repositories.commits('r1'), ['repositories', 'r1', 'commits', {}]],
    [
      queryKeys.repositories.pullRequests('r1', params),
      ['repositories', 'r1', 'pull-requests', params],
    ],
    [queryKeys.pullRequests.all, ['pull-requests']],
    [queryKeys.pullRequests.list(params), ['pull-requests', 'list', params]],
    [queryKeys.pullRequests.detail('pr'), ['pull-requests', 'detail', 'pr']],
    [queryKeys.pullRequests.files('pr'), ['pull-requests', 'pr', 'files']],
    [queryKeys.pullRequests.fileDiff('pr', 'f'), ['pull-requests', 'pr', 'files', 'f', 'diff']],
    [queryKeys.pullRequests.commits('pr'), ['pull-requests', 'pr', 'commits']],
    [queryKeys.pullRequests.checks('pr'), ['pull-requests', 'pr', 'checks']],
    [queryKeys.pullRequests.reviews('pr'), ['pull-requests', 'pr', 'reviews']],
    [queryKeys.pullRequests.threads('pr'), ['pull-requests', 'pr', 'threads']],
    [queryKeys.pullRequests.deployments('pr'), ['pull-requests', 'pr', 'deployments']],
    [queryKeys.pullRequests.timeline('pr'), ['pull-requests', 'pr', 'timeline']],
    [queryKeys.issues.all, ['issues']],
    [queryKeys.issues.list(params), ['issues', 'list', params]],
    [queryKeys.reviews.all, ['reviews']],
    [queryKeys.reviews.list(params), ['reviews', 'list', params]],
    [queryKeys.environments.all, ['environments']],
    [queryKeys.environments.list(params), ['environments', 'list', params]],
    [queryKeys.environments.detail('e1'), ['environments', 'detail', 'e1']],
    [queryKeys.deploymentTargets.all, ['deployment-targets']],
    [queryKeys.deploymentTargets.list(params), ['deployment-targets', 'list', params]],
    [queryKeys.deployments.all, ['deployments']],
    [queryKeys.deployments.list(params), ['deployments', 'list', params]],
    [queryKeys.deployments.detail('d1'), ['deployments', 'detail', 'd1']],
    [queryKeys.deployments.logs('d1', 'c9'), ['deployments', 'd1', 'logs', 'c9']],
    [queryKeys.deployments.logs('d1'), ['deployments', 'd1', 'logs', null]],
    [queryKeys.activities.all, ['activities']],
    [queryKeys.activities.list(params), ['activities', 'list', params]],
    [queryKeys.notifications.all, ['notifications']],
    [queryKeys.notifications.list(params), ['notifications', 'list', params]],
    [queryKeys.audit.all, ['audit']],
    [queryKeys.audit.list(params), ['audit', 'list', params]],
    [queryKeys.search.all, ['search']],
    [queryKeys.search.query('orb', 'repository'), ['search', 'orb', 'repository']],
    [queryKeys.search.query('orb'), ['search', 'orb', 'all']],
  ])('builds %j', (key, expected) => {
    expect(key).toEqual(expected);
  });

  it('treats a key with an absent parameter as the key without it, whatever the member order', () => {
    expect(hashKey(queryKeys.projects.list({ organization_id: undefined, per_page: 50 }))).toBe(
      hashKey(queryKeys.projects.list({ per_page: 50 })),
    );
    expect(hashKey(queryKeys.issues.list({ state: 'open', per_page: 1 }))).toBe(
      hashKey(queryKeys.issues.list({ per_page: 1, state: 'open' })),
    );
  });

  describe('invalidation reach', () => {
    const client = new QueryClient();
    const seeded = [
      queryKeys.pullRequests.list({ status: 'open' }),
      queryKeys.pullRequests.detail('pr'),
      queryKeys.pullRequests.checks('pr'),
      queryKeys.pullRequests.files('pr'),
      queryKeys.repositories.list({ project_id: 'p1' }),
    ];
    for (const key of seeded) client.setQueryData(key, 'x');

    const reached = (filter: readonly unknown[]) =>
      client
        .getQueryCache()
        .findAll({ queryKey: filter })
        .map((query) => query.queryKey);

    it('an all key reaches every list, record and sub-resource of its kind', () => {
      expect(reached(queryKeys.pullRequests.all)).toHaveLength(4);
    });

    it('a detail key leaves the sub-resources of that record alone', () => {
      expect(reached(queryKeys.pullRequests.detail('pr'))).toEqual([
        queryKeys.pullRequests.detail('pr'),
      ]);
    });

    it('an empty parameter object in a filter matches any parameters', () => {
      expect(reached(queryKeys.pullRequests.list())).toEqual([
        queryKeys.pullRequests.list({ status: 'open' }),
      ]);
      expect(reached(queryKeys.repositories.list({ project_id: 'p2' }))).toEqual([]);
    });
  });
});
