import type { PullRequest, ReviewRequest, User } from '@vantor/contract';

const TIME = '2025-03-01T10:00:00Z';

export function user(login: string, name = login): User {
  return {
    id: `00000000-0000-4000-8000-${login.padStart(12, '0').slice(-12)}`,
    login,
    name,
    email: `${login}@example.test`,
    avatar_url: '',
    role_hint: null,
    created_at: TIME,
    updated_at: TIME,
  };
}

export function reviewRequest(
  login: string,
  state: ReviewRequest['state'],
  name = login,
): ReviewRequest {
  return { user: user(login, name), state, requested_at: TIME, responded_at: null };
}

let counter = 0;

/** A pull request with plain defaults; tests name only what they look at. */
export function pullRequest(changes: Partial<PullRequest> = {}): PullRequest {
  counter += 1;
  return {
    id: `10000000-0000-4000-8000-${String(counter).padStart(12, '0')}`,
    number: counter,
    repository_id: 'repo-a',
    project_id: 'project-1',
    author: user('ada', 'Ada Lovelace'),
    source_branch: 'feature/x',
    target_branch: 'main',
    title: `Change ${counter}`,
    description: '',
    status: 'open',
    draft: false,
    mergeable: true,
    merge_commit_sha: null,
    additions: 10,
    deletions: 2,
    changed_files: 3,
    commits_count: 1,
    comments_count: 0,
    reviews_count: 0,
    deployments_count: 0,
    labels: [],
    milestone: null,
    reviewers: [],
    checks_summary: { total: 0, success: 0, failure: 0, pending: 0, status: 'queued' },
    created_at: TIME,
    updated_at: TIME,
    merged_at: null,
    closed_at: null,
    ...changes,
  };
}
