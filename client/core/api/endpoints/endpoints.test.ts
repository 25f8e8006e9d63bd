import { afterEach, describe, expect, it, vi } from 'vitest';
import { API_BASE_URL } from '../../config';
import {
  deleteBranch,
  findProject,
  getFileDiff,
  listActivities,
  listDeployments,
  rerunCheck,
  signOut,
  updatePullRequest,
} from '.';

interface Sent {
  url: string;
  method: string;
  body: unknown;
}

function stubFetch(status = 200, body = '{}'): Sent[] {
  const sent: Sent[] = [];
  vi.stubGlobal('fetch', (url: string, init: RequestInit) => {
    sent.push({ url, method: init.method ?? '', body: init.body });
    return Promise.resolve(new Response(status === 204 ? null : body, { status }));
  });
  return sent;
}

afterEach(() => {
  vi.unstubAllGlobals();
});

describe('endpoints', () => {
  it.each([
    [
      'a branch name with a slash stays one segment',
      () => deleteBranch('r1', 'feature/retry'),
      'DELETE',
      '/repositories/r1/branches/feature%2Fretry',
      undefined,
    ],
    [
      'activity kinds are joined by commas',
      () => listActivities({ kind: ['pr_opened', 'ci_failed'], q: '', per_page: 50 }),
      'GET',
      '/activities?kind=pr_opened%2Cci_failed&per_page=50',
      undefined,
    ],
    [
      'unset filters are left out',
      () => listDeployments({ project_id: 'p1', status: undefined, per_page: 100 }),
      'GET',
      '/deployments?project_id=p1&per_page=100',
      undefined,
    ],
    [
      'a re-run sends an empty object',
      () => rerunCheck('pr1', 'c1'),
      'POST',
      '/pull-requests/pr1/checks/c1/rerun',
      '{}',
    ],
    ['sign-out sends an empty object', () => signOut(), 'POST', '/auth/logout', '{}'],
    [
      'a pull request update sends the changes',
      () => updatePullRequest('pr1', { labels: ['ui'] }),
      'PATCH',
      '/pull-requests/pr1',
      '{"labels":["ui"]}',
    ],
    [
      'a diff is keyed by pull request and file',
      () => getFileDiff('pr1', 'f1'),
      'GET',
      '/pull-requests/pr1/files/f1/diff',
      undefined,
    ],
  ])('%s', async (_name, call, method, path, body) => {
    const sent = stubFetch();
    await call();
    expect(sent).toEqual([{ url: `${API_BASE_URL}${path}`, method, body }]);
  });

  it('gives null for a project the server no longer has', async () => {
    stubFetch(404, '{"error":{"code":"NOT_FOUND","message":"No such project"}}');
    await expect(findProject('p-gone')).resolves.toBeNull();
  });
});
