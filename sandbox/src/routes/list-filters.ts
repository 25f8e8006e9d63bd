import {
  OPEN_PULL_REQUEST_STATUSES,
  PULL_REQUEST_STATUSES,
  type PullRequestStatus,
} from '@vantor/contract';
import { type User } from '../data/records';
import type { PullRequestRow } from '../data/rows';
import type { Platform } from '../domain/platform';
import { matchesText, newestFirst, type Query } from '../http/query';

/**
 * Pull requests matching the list filters, newest first. `status=open` means every status of a
 * pull request that is still open (draft, open, approved, changes requested).
 */
export function filterPullRequests(
  platform: Platform,
  user: User,
  query: Query,
  rows: PullRequestRow[],
): PullRequestRow[] {
  const { store } = platform;
  const visible = platform.access.projectIdsOf(user.id);
  const statuses = query.list('status', PULL_REQUEST_STATUSES);
  const wanted = new Set<PullRequestStatus>(
    statuses?.flatMap((status) => (status === 'open' ? OPEN_PULL_REQUEST_STATUSES : [status])),
  );
  const projectId = query.text('project_id');
  const repositoryId = query.text('repository_id');
  const author = query.text('author');
  const reviewer = query.text('reviewer');
  const label = query.text('label');
  const milestone = query.text('milestone');
  const q = query.text('q');
  const number = q ? /^#?(\d+)$/.exec(q)?.[1] : undefined;
  const loginOf = (id: string) => store.users.get(id)?.login;
  return newestFirst(
    rows.filter(
      (pr) =>
        visible.has(pr.project_id) &&
        (!statuses || wanted.has(pr.status)) &&
        (!projectId || pr.project_id === projectId) &&
        (!repositoryId || pr.repository_id === repositoryId) &&
        (!author || loginOf(pr.author_id) === author) &&
        (!reviewer || pr.reviewers.some((entry) => loginOf(entry.user_id) === reviewer)) &&
        (!label || pr.label_ids.some((id) => store.labels.get(id)?.name === label)) &&
        (!milestone || pr.milestone?.title === milestone) &&
        (number
          ? String(pr.number) === number
          : matchesText(q, pr.title, pr.source_branch, pr.target_branch)),
    ),
  );
}
