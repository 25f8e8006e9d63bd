import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { ApiClient } from './sandbox-harness';
import { Harness } from './sandbox-harness';

interface Page<T> {
  items: T[];
  total: number;
  page: number;
  has_more: boolean;
}
interface PullRequest {
  id: string;
  number: number;
  status: string;
  title: string;
  repository_id: string;
  project_id: string;
  author: { login: string };
  reviewers: { user: { login: string } }[];
  created_at: string;
}

let harness: Harness;
let api: ApiClient;

beforeAll(async () => {
  harness = await Harness.start();
  api = await harness.client();
});
afterAll(() => harness.stop());

describe('paging', () => {
  it('walks a list page by page without gaps or repeats, with the total on every page', async () => {
    const pages: Page<PullRequest>[] = [];
    for (let page = 1; ; page++) {
      const answer = await api.get<Page<PullRequest>>(`/pull-requests?per_page=100&page=${page}`);
      expect(answer.status).toBe(200);
      pages.push(answer.body);
      if (!answer.body.has_more) break;
    }
    const ids = pages.flatMap((page) => page.items.map((pr) => pr.id));
    const total = pages[0]?.total ?? 0;
    expect(total).toBeGreaterThan(300);
    expect(pages.every((page) => page.total === total)).toBe(true);
    expect(new Set(ids).size).toBe(total);
    expect(pages.map((page) => page.page)).toEqual(pages.map((_, index) => index + 1));
    // Newest first.
    const created = pages.flatMap((page) => page.items.map((pr) => pr.created_at));
    expect([...created].sort().reverse()).toEqual(created);
  });

  it('answers an empty last page past the end', async () => {
    const answer = await api.get<Page<unknown>>('/organizations?per_page=1&page=9');
    expect(answer.body).toEqual({ items: [], total: 2, page: 9, has_more: false });
  });

  it.each([
    ['per_page=101', 'per_page must be a whole number from 1 to 100.'],
    ['per_page=0', 'per_page must be a whole number from 1 to 100.'],
    ['page=0', 'page must be a whole number from 1 to 1000000.'],
    ['page=two', 'page must be a whole number from 1 to 1000000.'],
  ])('refuses %s with 400', async (query, message) => {
    const answer = await api.get<{ error: { code: string; message: string } }>(
      `/projects?${query}`,
    );
    expect(answer.status).toBe(400);
    expect(answer.body.error).toMatchObject({ code: 'BAD_REQUEST', message });
  });
});

describe('filters the screens send', () => {
  it('reads status=open as every status of a pull request still open', async () => {
    const open = await api.get<Page<PullRequest>>('/pull-requests?status=open&per_page=100');
    const statuses = new Set(open.body.items.map((pr) => pr.status));
    expect(
      [...statuses].every((status) =>
        ['draft', 'open', 'approved', 'changes_requested'].includes(status),
      ),
    ).toBe(true);
    expect(statuses.size).toBeGreaterThan(1);
    const merged = await api.get<Page<PullRequest>>('/pull-requests?status=merged&per_page=5');
    expect(merged.body.items.every((pr) => pr.status === 'merged')).toBe(true);
  });

  it('narrows pull requests by author, reviewer, repository and #number', async () => {
    const me = (await api.get<{ login: string }>('/users/me')).body.login;
    const mine = await api.get<Page<PullRequest>>(`/pull-requests?author=${me}&per_page=100`);
    expect(mine.body.total).toBeGreaterThan(0);
    expect(mine.body.items.every((pr) => pr.author.login === me)).toBe(true);

    const reviewing = await api.get<Page<PullRequest>>(
      `/pull-requests?reviewer=${me}&status=open&per_page=25`,
    );
    expect(reviewing.body.total).toBeGreaterThan(0);
    expect(reviewing.body.items.every((pr) => pr.reviewers.some((r) => r.user.login === me))).toBe(
      true,
    );

    const sample = mine.body.items[0] as PullRequest;
    const inRepository = await api.get<Page<PullRequest>>(
      `/pull-requests?repository_id=${sample.repository_id}&q=%23${sample.number}`,
    );
    expect(inRepository.body.items.map((pr) => pr.id)).toEqual([sample.id]);
  });

  it('narrows deployments by environment and status', async () => {
    const environments = await api.get<Page<{ id: string; slug: string }>>(
      '/environments?per_page=100',
    );
    const staging = environments.body.items.find((environment) => environment.slug === 'staging');
    const answer = await api.get<Page<{ environment_id: string; status: string }>>(
      `/deployments?environment_id=${staging?.id}&status=active&per_page=100`,
    );
    expect(answer.body.total).toBeGreaterThan(0);
    expect(
      answer.body.items.every(
        (run) => run.environment_id === staging?.id && run.status === 'active',
      ),
    ).toBe(true);
  });

  it('narrows the activity feed by kinds joined with commas', async () => {
    const answer = await api.get<Page<{ kind: string }>>(
      '/activities?kind=pr_merged,pr_closed&per_page=50',
    );
    expect(answer.body.total).toBeGreaterThan(0);
    expect(
      answer.body.items.every((entry) => entry.kind === 'pr_merged' || entry.kind === 'pr_closed'),
    ).toBe(true);
    expect((await api.get('/activities?kind=pr_exploded')).status).toBe(400);
  });

  it('narrows issues by state and text', async () => {
    const closed = await api.get<Page<{ state: string; title: string; body: string }>>(
      '/issues?state=closed&q=checkout&per_page=100',
    );
    expect(closed.body.total).toBeGreaterThan(0);
    expect(
      closed.body.items.every(
        (issue) => issue.state === 'closed' && /checkout/i.test(`${issue.title} ${issue.body}`),
      ),
    ).toBe(true);
  });

  it('answers sub-resources of a pull request as plain arrays', async () => {
    const pr = (await api.get<Page<PullRequest>>('/pull-requests?per_page=1')).body
      .items[0] as PullRequest;
    for (const part of [
      'files',
      'commits',
      'checks',
      'reviews',
      'threads',
      'deployments',
      'timeline',
    ]) {
      const answer = await api.get(`/pull-requests/${pr.id}/${part}`);
      expect(answer.status, part).toBe(200);
      expect(Array.isArray(answer.body), part).toBe(true);
    }
  });
});

describe('what a user can see', () => {
  it('lists only the organizations the user belongs to and hides the rest as missing', async () => {
    const organizations = await api.get<Page<{ slug: string }>>('/organizations');
    expect(organizations.body.items.map((organization) => organization.slug)).toEqual([
      'brindlecove-org',
      'corvane-labs',
    ]);

    const { store } = harness.platform;
    const halvard = store.organizations.find(
      (organization) => organization.slug === 'halvard-systems',
    );
    const hidden = store.projects.in(halvard?.id ?? '')[0];
    const answer = await api.get<{ error: { code: string } }>(`/projects/${hidden?.id}`);
    expect(answer.status).toBe(404);
    expect(answer.body.error.code).toBe('NOT_FOUND');
    const all = await api.get<Page<{ id: string }>>('/projects?per_page=100');
    expect(all.body.items.some((project) => project.id === hidden?.id)).toBe(false);
  });

  it('answers 404 for an id that does not exist', async () => {
    const answer = await api.get<{ error: { message: string } }>(
      '/pull-requests/00000000-0000-4000-8000-000000000000',
    );
    expect(answer.status).toBe(404);
    expect(answer.body.error.message).toBe(
      'No pull request has the id 00000000-0000-4000-8000-000000000000.',
    );
  });
});
