import type { Issue, IssueComment, Label, User } from '@vantor/contract';

export const user = (login: string, name = login.toUpperCase()): User => ({
  id: `user-${login}`,
  login,
  name,
  email: `${login}@example.com`,
  avatar_url: '',
  role_hint: null,
  created_at: '2026-01-01T00:00:00Z',
  updated_at: '2026-01-01T00:00:00Z',
});

export const label = (name: string): Label => ({ id: `label-${name}`, name, color: 'blue' });

export const issue = (number: number, fields: Partial<Issue> = {}): Issue => ({
  id: `issue-${number}`,
  number,
  repository_id: 'repo-1',
  title: `Issue ${number}`,
  body: '',
  state: 'open',
  labels: [],
  assignees: [],
  author: user('ada'),
  comments_count: 0,
  created_at: new Date(Date.now() - 3 * 86_400_000).toISOString(),
  ...fields,
});

export const comment = (id: string, issueId: string, body: string): IssueComment => ({
  id,
  issue_id: issueId,
  author: user('bo'),
  body,
  created_at: '2026-01-02T00:00:00Z',
});

export const pageOf = <T>(items: readonly T[]) => ({
  status: 200,
  body: { items, total: items.length, page: 1, has_more: false },
});
