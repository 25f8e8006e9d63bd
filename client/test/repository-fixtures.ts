import type { Branch, Commit, Page, Repository } from '@vantor/contract';

export const REPOSITORY_ID = '7a1d2c1e-0000-4000-8000-000000000001';
export const PROJECT_ID = '7a1d2c1e-0000-4000-8000-000000000002';
const TIME = '2026-12-01T10:00:00Z';

export function repository(changes: Partial<Repository> = {}): Repository {
  return {
    id: REPOSITORY_ID,
    project_id: PROJECT_ID,
    name: 'orbisco',
    full_name: 'brindlecove/orbisco',
    description: 'Checkout API.',
    default_branch: 'main',
    private: true,
    provider: 'GitHub',
    clone_url: 'https://github.com/brindlecove/orbisco.git',
    local_path: null,
    open_pr_count: 2,
    stars: 12,
    created_at: TIME,
    updated_at: TIME,
    ...changes,
  };
}

let counter = 0;

export function branch(name: string, changes: Partial<Branch> = {}): Branch {
  counter += 1;
  return {
    id: `7a1d2c1e-0000-4000-8000-${String(1000 + counter).padStart(12, '0')}`,
    repository_id: REPOSITORY_ID,
    name,
    head_sha: `${String(counter).padStart(4, '0')}${'a'.repeat(36)}`,
    protected: false,
    ahead: 0,
    behind: 0,
    environment_id: null,
    last_commit_at: TIME,
    status: 'clean',
    ...changes,
  };
}

export function commit(message: string, changes: Partial<Commit> = {}): Commit {
  counter += 1;
  const sha = `${String(counter).padStart(6, '0')}${'b'.repeat(34)}`;
  return {
    id: `7a1d2c1e-0000-4000-8000-${String(5000 + counter).padStart(12, '0')}`,
    repository_id: REPOSITORY_ID,
    sha,
    short_sha: sha.slice(0, 7),
    message,
    author_name: 'Ada Lovelace',
    author_login: 'ada',
    author_avatar_url: '',
    authored_at: TIME,
    additions: 3,
    deletions: 1,
    files_changed: 1,
    parents: [],
    ...changes,
  };
}

export const pageOf = <T>(items: readonly T[]): { status: number; body: Page<T> } => ({
  status: 200,
  body: { items: [...items], total: items.length, page: 1, has_more: false },
});
