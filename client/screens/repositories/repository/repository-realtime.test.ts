import { QueryClient } from '@tanstack/react-query';
import { describe, expect, it } from 'vitest';
import { queryKeys } from '../../../core/query';
import type { RealtimeEvent } from '../../../core/realtime';
import { repositoryInvalidations } from './repository-realtime';

const id = 'repo-1';
const HUNDRED = { per_page: 100 };
const event = (name: string, payload: object) =>
  ({ event: name, payload, ts: '2026-12-01T00:00:00Z' }) as unknown as RealtimeEvent;

/** The page's cached queries, by a short name. */
const cached = {
  branches: queryKeys.repositories.branches(id, HUNDRED),
  commits: queryKeys.repositories.commits(id, HUNDRED),
  pullRequests: queryKeys.repositories.pullRequests(id, HUNDRED),
  detail: queryKeys.repositories.detail(id),
  environments: queryKeys.environments.list({ project_id: 'p', per_page: 100 }),
  otherBranches: queryKeys.repositories.branches('repo-2', HUNDRED),
};

/** Which of the cached queries an event leaves out of date. */
async function outOfDate(incoming: RealtimeEvent): Promise<string[]> {
  const client = new QueryClient();
  for (const key of Object.values(cached)) client.setQueryData(key, {});
  for (const key of repositoryInvalidations(incoming, id)) {
    await client.invalidateQueries({ queryKey: key, refetchType: 'none' });
  }
  return Object.entries(cached)
    .filter(([, key]) => client.getQueryState(key)?.isInvalidated)
    .map(([name]) => name);
}

describe('live refresh of the repository page', () => {
  it.each([
    [
      'activity.created',
      { target_type: 'repository', target_id: id },
      ['branches', 'commits', 'pullRequests', 'detail'],
    ],
    ['activity.created', { target_type: 'repository', target_id: 'repo-2' }, []],
    ['activity.created', { target_type: 'pull_request', target_id: id }, []],
    [
      'pull_request.updated',
      { repository_id: id },
      ['branches', 'commits', 'pullRequests', 'detail'],
    ],
    ['pull_request.updated', { repository_id: 'repo-2' }, []],
    ['deployment.completed', { repository_id: id }, ['branches', 'environments']],
    ['deployment.started', { repository_id: 'repo-2' }, []],
    ['notification.created', {}, []],
  ])('%s %o', async (name, payload, expected) => {
    expect(await outOfDate(event(name, payload))).toEqual(expected);
  });
});
