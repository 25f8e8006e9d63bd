// Rows become wire records here: people are filled in and counts are derived from the store.
import type { Store } from './store';
import {
  ACTIVE_DEPLOYMENT_STATUSES,
  OPEN_PULL_REQUEST_STATUSES,
  type BranchStatus,
  type CheckStatus,
  type DeploymentStatus,
  type PullRequestStatus,
} from '@vantor/contract';
import {
  type ActivityEvent,
  type Branch,
  type ChecksSummary,
  type Deployment,
  type DeploymentTarget,
  type Issue,
  type IssueComment,
  type Label,
  type OrganizationMember,
  type PullRequest,
  type Repository,
  type Review,
  type ReviewThread,
  type User,
} from './records';
import type {
  ActivityRow,
  BranchRow,
  CheckRow,
  DeploymentRow,
  IssueCommentRow,
  IssueRow,
  MembershipRow,
  PullRequestRow,
  RepositoryRow,
  ReviewRow,
  TargetRow,
  ThreadRow,
} from './rows';

export function userOf(store: Store, id: string): User {
  return store.users.require(id);
}

export function memberOf(store: Store, row: MembershipRow): OrganizationMember {
  return { user: userOf(store, row.user_id), role: row.role, created_at: row.created_at };
}

function labelsOf(store: Store, ids: string[]): Label[] {
  return ids.flatMap((id) => {
    const label = store.labels.get(id);
    return label ? [{ id: label.id, name: label.name, color: label.color }] : [];
  });
}

export function repositoryOf(store: Store, row: RepositoryRow): Repository {
  const open = store.pullRequests.in(row.id).filter((pr) => isPullRequestOpen(pr.status)).length;
  return { ...row, open_pr_count: open };
}

/** The branch of a repository with this name, if it exists. */
export function branchNamed(
  store: Store,
  repositoryId: string,
  name: string,
): BranchRow | undefined {
  return store.branches.in(repositoryId).find((branch) => branch.name === name);
}

export function defaultBranchOf(store: Store, repositoryId: string): BranchRow | undefined {
  const repository = store.repositories.get(repositoryId);
  return repository ? branchNamed(store, repositoryId, repository.default_branch) : undefined;
}

/** Commits on `branch` that `base` does not have, newest first. */
export function commitsAhead(branch: BranchRow, base: BranchRow | undefined): string[] {
  if (!base) return branch.commit_ids;
  const known = new Set(base.commit_ids);
  return branch.commit_ids.filter((id) => !known.has(id));
}

export function branchOf(store: Store, row: BranchRow): Branch {
  const base = defaultBranchOf(store, row.repository_id);
  const ahead = commitsAhead(row, base).length;
  const behind = base ? commitsAhead(base, row).length : 0;
  const head = row.commit_ids[0] ? store.commits.get(row.commit_ids[0]) : undefined;
  const environment = environmentTracking(store, row);
  let status: BranchStatus = 'clean';
  if (environment?.status === 'deploying') status = 'deploying';
  else if (ahead > 0 && behind > 0) status = 'diverged';
  else if (ahead > 0) status = 'ahead';
  else if (behind > 0) status = 'behind';
  return {
    id: row.id,
    repository_id: row.repository_id,
    name: row.name,
    head_sha: head?.sha ?? '',
    protected: row.protected,
    ahead,
    behind,
    environment_id: environment?.id ?? null,
    last_commit_at: head?.authored_at ?? null,
    status,
  };
}

function environmentTracking(store: Store, branch: BranchRow) {
  const repository = store.repositories.get(branch.repository_id);
  if (!repository) return undefined;
  return store.environments
    .in(repository.project_id)
    .find((environment) => environment.branch === branch.name);
}

/** The commits a pull request brings in, newest first. */
export function pullRequestCommitIds(store: Store, row: PullRequestRow): string[] {
  if (row.commit_ids) return row.commit_ids;
  const source = branchNamed(store, row.repository_id, row.source_branch);
  if (!source) return [];
  return commitsAhead(source, branchNamed(store, row.repository_id, row.target_branch));
}

export function rollupChecks(checks: CheckRow[]): ChecksSummary {
  const success = checks.filter((check) => check.status === 'success').length;
  const failure = checks.filter((check) => check.status === 'failure').length;
  const pending = checks.filter(
    (check) => check.status === 'queued' || check.status === 'in_progress',
  ).length;
  const total = checks.length;
  let status: CheckStatus = 'skipped';
  if (failure > 0) status = 'failure';
  else if (pending > 0) status = 'in_progress';
  else if (total === 0) status = 'queued';
  else if (success >= total) status = 'success';
  return { total, success, failure, pending, status };
}

/** Deployments of the pull request's source branch in its repository. */
export function pullRequestDeployments(store: Store, row: PullRequestRow): DeploymentRow[] {
  return store.deployments
    .all()
    .filter(
      (deployment) =>
        deployment.repository_id === row.repository_id && deployment.branch === row.source_branch,
    );
}

export function pullRequestOf(store: Store, row: PullRequestRow): PullRequest {
  const files = store.files.in(row.id);
  const reviews = store.reviews.in(row.id);
  const threadComments = store.threads
    .in(row.id)
    .reduce((sum, thread) => sum + store.threadComments.in(thread.id).length, 0);
  const reviewComments = reviews.filter((review) => review.body?.trim()).length;
  return {
    id: row.id,
    number: row.number,
    repository_id: row.repository_id,
    project_id: row.project_id,
    author: userOf(store, row.author_id),
    source_branch: row.source_branch,
    target_branch: row.target_branch,
    title: row.title,
    description: row.description,
    status: row.status,
    draft: row.draft,
    mergeable: row.mergeable,
    merge_commit_sha: row.merge_commit_sha,
    additions: files.reduce((sum, file) => sum + file.additions, 0),
    deletions: files.reduce((sum, file) => sum + file.deletions, 0),
    changed_files: files.length,
    commits_count: pullRequestCommitIds(store, row).length,
    comments_count: threadComments + reviewComments,
    reviews_count: reviews.length,
    deployments_count: pullRequestDeployments(store, row).length,
    labels: labelsOf(store, row.label_ids),
    milestone: row.milestone,
    reviewers: row.reviewers.map((reviewer) => ({
      user: userOf(store, reviewer.user_id),
      state: reviewer.state,
      requested_at: reviewer.requested_at,
      responded_at: reviewer.responded_at,
    })),
    checks_summary: rollupChecks(store.checks.in(row.id)),
    created_at: row.created_at,
    updated_at: row.updated_at,
    merged_at: row.merged_at,
    closed_at: row.closed_at,
  };
}

export function reviewOf(store: Store, row: ReviewRow): Review {
  return {
    id: row.id,
    pull_request_id: row.pull_request_id,
    reviewer: userOf(store, row.reviewer_id),
    state: row.state,
    body: row.body,
    submitted_at: row.submitted_at,
  };
}

export function threadOf(store: Store, row: ThreadRow): ReviewThread {
  return {
    ...row,
    comments: store.threadComments.in(row.id).map((comment) => ({
      id: comment.id,
      thread_id: comment.thread_id,
      author: userOf(store, comment.author_id),
      body: comment.body,
      suggestion: comment.suggestion,
      created_at: comment.created_at,
    })),
  };
}

export function deploymentOf(store: Store, row: DeploymentRow): Deployment {
  const { triggered_by_id, ...rest } = row;
  return {
    ...rest,
    steps: row.steps.map((step) => ({ ...step })),
    triggered_by: userOf(store, triggered_by_id),
  };
}

// Widened once, so that any status can be looked up in the narrower lists.
const openStatuses: readonly PullRequestStatus[] = OPEN_PULL_REQUEST_STATUSES;
const activeStatuses: readonly DeploymentStatus[] = ACTIVE_DEPLOYMENT_STATUSES;

export function isPullRequestOpen(status: PullRequestStatus): boolean {
  return openStatuses.includes(status);
}

export function isDeploymentActive(row: DeploymentRow): boolean {
  return activeStatuses.includes(row.status);
}

export function activityOf(store: Store, row: ActivityRow): ActivityEvent {
  const { actor_id, ...rest } = row;
  return { ...rest, actor: userOf(store, actor_id) };
}

export function issueOf(store: Store, row: IssueRow): Issue {
  return {
    id: row.id,
    number: row.number,
    repository_id: row.repository_id,
    title: row.title,
    body: row.body,
    state: row.state,
    labels: labelsOf(store, row.label_ids),
    assignees: row.assignee_ids.map((id) => userOf(store, id)),
    author: userOf(store, row.author_id),
    comments_count: store.issueComments.in(row.id).length,
    created_at: row.created_at,
  };
}

export function issueCommentOf(store: Store, row: IssueCommentRow): IssueComment {
  return {
    id: row.id,
    issue_id: row.issue_id,
    author: userOf(store, row.author_id),
    body: row.body,
    created_at: row.created_at,
  };
}

/** The name shown for a person: their name, or their login when the name is blank. */
export function displayName(user: User): string {
  return user.name.trim() || user.login;
}

/** A target as the API shows it: its write-only settings stay in the store. */
export function targetOf(row: TargetRow): DeploymentTarget {
  const { write_only: _kept, ...target } = row;
  return target;
}
