import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { submitReview } from '../src/domain/pull-request-actions';
import type { ApiClient } from './sandbox-harness';
import { eventually, Harness } from './sandbox-harness';

interface Page<T> {
  items: T[];
  total: number;
}
interface PullRequest {
  id: string;
  number: number;
  status: string;
  draft: boolean;
  mergeable: boolean | null;
  merged_at: string | null;
  closed_at: string | null;
  merge_commit_sha: string | null;
  labels: { name: string; color: string }[];
  reviewers: { user: { login: string }; state: string }[];
  checks_summary: { total: number; success: number; status: string };
}
interface ErrorBody {
  error: { code: string; message: string };
}

let harness: Harness;
let api: ApiClient;
let repositoryId: string;

beforeAll(async () => {
  harness = await Harness.start();
  api = await harness.client();
  const repositories = await api.get<Page<{ id: string; name: string }>>(
    '/repositories?q=orbisco&per_page=100',
  );
  repositoryId =
    repositories.body.items.find((repository) => repository.name === 'orbisco')?.id ?? '';
});
afterAll(() => harness.stop());

function userByLogin(login: string) {
  const user = harness.platform.store.users.find((candidate) => candidate.login === login);
  if (!user) throw new Error(`No seeded user ${login}`);
  return user;
}

async function openFromDevelop(title: string): Promise<PullRequest> {
  const answer = await api.post<PullRequest>(`/repositories/${repositoryId}/pull-requests`, {
    source_branch: 'develop',
    target_branch: 'main',
    title: `  ${title}  `,
    description: 'Brings develop into main.',
    draft: false,
  });
  expect(answer.status).toBe(201);
  return answer.body;
}

const pullRequest = async (id: string) => (await api.get<PullRequest>(`/pull-requests/${id}`)).body;

describe('a pull request from opening to merge', () => {
  it('opens, runs CI, waits for an approval on the protected branch, merges and deploys', async () => {
    const opened = await openFromDevelop('Release the develop work');
    expect(opened).toMatchObject({
      title: 'Release the develop work',
      status: 'open',
      mergeable: null,
      merged_at: null,
    });
    expect(
      (await api.get<unknown[]>(`/pull-requests/${opened.id}/files`)).body.length,
    ).toBeGreaterThan(0);

    const checked = await eventually(async () => {
      const pr = await pullRequest(opened.id);
      return pr.checks_summary.total > 0 && pr.checks_summary.status === 'success' ? pr : undefined;
    });
    expect(checked.mergeable).toBe(true);

    const early = await api.post<ErrorBody>(`/pull-requests/${opened.id}/merge`, {
      strategy: 'squash',
    });
    expect(early.status).toBe(409);
    expect(early.body.error.message).toBe(
      'main is protected and requires at least 1 approving review.',
    );

    const reviewer = userByLogin('trenn');
    const requested = await api.post<PullRequest>(`/pull-requests/${opened.id}/reviewers`, {
      user_ids: [reviewer.id],
    });
    expect(requested.body.reviewers.map((entry) => [entry.user.login, entry.state])).toEqual([
      ['trenn', 'pending'],
    ]);

    const selfApproval = await api.post<ErrorBody>(`/pull-requests/${opened.id}/reviews`, {
      state: 'approved',
      body: '',
      comments: [],
    });
    expect(selfApproval.status).toBe(422);
    expect(selfApproval.body.error.message).toBe(
      'You opened this pull request, so you can only comment on it.',
    );

    const row = harness.platform.store.pullRequests.require(opened.id);
    submitReview(
      harness.platform,
      { user: reviewer, ip: '127.0.0.1', userAgent: 'test' },
      row,
      'approved',
      'Ship it.',
    );
    expect((await pullRequest(opened.id)).status).toBe('approved');
    const notifications = await api.get<Page<{ kind: string; title: string }>>(
      '/notifications?per_page=5',
    );
    expect(notifications.body.items[0]).toMatchObject({
      kind: 'review_approved',
      title: `Tobias Renn approved #${opened.number}`,
    });

    const merged = await api.post<PullRequest>(`/pull-requests/${opened.id}/merge`, {
      strategy: 'squash',
      commit_title: 'Release develop',
    });
    expect(merged.status).toBe(200);
    expect(merged.body.status).toBe('merged');
    expect(merged.body.merged_at).not.toBeNull();
    const branches = await api.get<Page<{ name: string; head_sha: string }>>(
      `/repositories/${repositoryId}/branches?per_page=100`,
    );
    expect(branches.body.items.find((branch) => branch.name === 'main')?.head_sha).toBe(
      merged.body.merge_commit_sha,
    );
    const commits = await api.get<Page<{ message: string }>>(
      `/repositories/${repositoryId}/commits?branch=main&per_page=1`,
    );
    expect(commits.body.items[0]?.message).toBe('Release develop');

    const again = await api.post<ErrorBody>(`/pull-requests/${opened.id}/merge`, {
      strategy: 'merge',
    });
    expect(again.status).toBe(409);
    expect(again.body.error.message).toBe('This pull request has already been merged.');

    const timeline = await api.get<{ kind: string; title: string }[]>(
      `/pull-requests/${opened.id}/timeline`,
    );
    const told = timeline.body.filter(
      ({ kind }) => kind.startsWith('pr_') || kind.startsWith('review_'),
    );
    expect(told.map(({ kind }) => kind)).toEqual([
      'pr_opened',
      'review_requested',
      'review_approved',
      'pr_merged',
    ]);
    // Each entry says what happened, not only which pull request it was.
    expect(new Set(told.map(({ title }) => title)).size).toBe(told.length);
    expect(told.at(-1)?.title).toBe(`Merged #${opened.number} into main`);

    // Staging follows main automatically, so the merge starts a deployment of the merge commit.
    const staging = (
      await api.get<Page<{ id: string; slug: string }>>('/environments?per_page=100')
    ).body.items.find((environment) => environment.slug === 'staging');
    const latest = await api.get<Page<{ commit_sha: string }>>(
      `/deployments?environment_id=${staging?.id}&per_page=1`,
    );
    expect(latest.body.items[0]?.commit_sha).toBe(merged.body.merge_commit_sha);
  });

  it('refuses a pull request without commits between its branches, and a second one for the same branches', async () => {
    const empty = await api.post<ErrorBody>(`/repositories/${repositoryId}/pull-requests`, {
      source_branch: 'release/2024.11',
      target_branch: 'main',
      title: 'Nothing new',
    });
    expect(empty.status).toBe(422);
    expect(empty.body.error.message).toBe('There are no commits between main and release/2024.11.');

    await api.post(`/repositories/${repositoryId}/branches`, {
      name: 'feature/twice',
      from: 'develop',
    });
    const body = { source_branch: 'feature/twice', target_branch: 'main', title: 'Twice' };
    const first = await api.post<PullRequest>(`/repositories/${repositoryId}/pull-requests`, body);
    expect(first.status).toBe(201);
    const second = await api.post<ErrorBody>(`/repositories/${repositoryId}/pull-requests`, body);
    expect(second.status).toBe(409);
    expect(second.body.error.message).toBe(
      `A pull request from feature/twice into main is already open: #${first.body.number}.`,
    );
  });
});

describe('conversation, labels and status', () => {
  let pr: PullRequest;

  beforeAll(async () => {
    const created = await api.post<{ name: string }>(`/repositories/${repositoryId}/branches`, {
      name: 'feature/labels-and-threads',
      from: 'develop',
    });
    expect(created.status).toBe(201);
    const answer = await api.post<PullRequest>(`/repositories/${repositoryId}/pull-requests`, {
      source_branch: 'feature/labels-and-threads',
      target_branch: 'main',
      title: 'Threads and labels',
      draft: true,
    });
    pr = answer.body;
  });

  it('keeps a line comment thread with its replies and resolution', async () => {
    const files = await api.get<{ path: string }[]>(`/pull-requests/${pr.id}/files`);
    const path = files.body[0]?.path ?? '';
    const thread = await api.post<{
      id: string;
      path: string;
      line: number;
      comments: { body: string }[];
    }>(`/pull-requests/${pr.id}/threads`, {
      path,
      line: 3,
      side: 'right',
      body: '  Why this change?  ',
    });
    expect(thread.status).toBe(201);
    expect(thread.body).toMatchObject({ path, line: 3, comments: [{ body: 'Why this change?' }] });
    const replied = await api.post<{ comments: unknown[] }>(`/threads/${thread.body.id}/comments`, {
      body: 'Because of the audit.',
    });
    expect(replied.body.comments).toHaveLength(2);
    const resolved = await api.post<{ resolved: boolean }>(`/threads/${thread.body.id}/resolve`, {
      resolved: true,
    });
    expect(resolved.body.resolved).toBe(true);

    const elsewhere = await api.post<ErrorBody>(`/pull-requests/${pr.id}/threads`, {
      path: 'not/in/this/change.ts',
      line: 1,
      side: 'left',
      body: 'Hm',
    });
    expect(elsewhere.status).toBe(422);
  });

  it('sets labels by name, reusing known ones and creating new ones', async () => {
    const answer = await api.patch<PullRequest>(`/pull-requests/${pr.id}`, {
      labels: ['bug', 'sandbox-made', 'bug'],
    });
    expect(answer.body.labels.map((label) => label.name)).toEqual(['bug', 'sandbox-made']);
    expect(answer.body.labels[0]?.color).toBe('red');
  });

  it('moves between draft, open, closed and reopened, but never to merged by a patch', async () => {
    const ready = await api.patch<PullRequest>(`/pull-requests/${pr.id}`, { status: 'open' });
    expect(ready.body).toMatchObject({ status: 'open', draft: false });
    const closed = await api.patch<PullRequest>(`/pull-requests/${pr.id}`, { status: 'closed' });
    expect(closed.body.status).toBe('closed');
    expect(closed.body.closed_at).not.toBeNull();
    const reopened = await api.patch<PullRequest>(`/pull-requests/${pr.id}`, { status: 'open' });
    expect(reopened.body).toMatchObject({ status: 'open', closed_at: null });
    const merged = await api.patch<ErrorBody>(`/pull-requests/${pr.id}`, { status: 'merged' });
    expect(merged.status).toBe(422);
    const bad = await api.patch<ErrorBody>(`/pull-requests/${pr.id}`, {
      status: 'done',
      title: '',
    });
    expect(bad.status).toBe(422);
    expect(bad.body.error.message).toMatch(/^The request body is not valid: title: .*; status: /);
  });

  it('closes an open pull request when its branch is deleted, and guards the default and protected branches', async () => {
    const path = `/repositories/${repositoryId}/branches/${encodeURIComponent('feature/labels-and-threads')}`;
    expect((await api.del(path)).status).toBe(204);
    expect((await pullRequest(pr.id)).status).toBe('closed');
    expect((await api.del(path)).status).toBe(404);
    const main = await api.del<ErrorBody>(`/repositories/${repositoryId}/branches/main`);
    expect(main.status).toBe(409);
    const release = await api.del<ErrorBody>(
      `/repositories/${repositoryId}/branches/${encodeURIComponent('release/2024.11')}`,
    );
    expect(release.body.error.message).toBe(
      'release/2024.11 is protected; remove its protection before deleting it.',
    );
  });
});
