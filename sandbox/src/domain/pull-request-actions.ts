// What changes a pull request: opening, editing, reviewer requests, reviews, line comments
// and the merge, each with the events, activity and notifications a platform sends.
import { randomBytes, randomUUID } from 'node:crypto';
import {
  branchNamed,
  commitsAhead,
  displayName,
  isPullRequestOpen,
  pullRequestCommitIds,
  pullRequestOf,
  reviewOf,
  rollupChecks,
} from '../data/present';
import { changeCounts } from '../diff/diff-generator';
import {
  LABEL_COLORS,
  type DiffSide,
  type MergeMethod,
  type PullRequestStatus,
  type ReviewState,
} from '@vantor/contract';
import { type User } from '../data/records';
import type { LabelRow, PullRequestRow, RepositoryRow, ReviewRow, ThreadRow } from '../data/rows';
import { ApiFailure } from '../http/api-failure';
import { pullRequestActivityText, type PullRequestHappening } from './activity-text';
import { pullRequestTopics } from './event-topics';
import type { Actor } from './feed';
import type { Platform } from './platform';

const link = (pr: PullRequestRow, tab?: string) =>
  `/pull-requests/${pr.id}${tab ? `?tab=${tab}` : ''}`;

function organizationOf(platform: Platform, pr: PullRequestRow): string {
  return platform.store.projects.require(pr.project_id).organization_id;
}

/** The feed's wording of what happened to a pull request. */
function activityText(platform: Platform, pr: PullRequestRow, happening: PullRequestHappening) {
  const repository = platform.store.repositories.require(pr.repository_id);
  return pullRequestActivityText(happening, pr, repository.name);
}

export function publishPullRequest(platform: Platform, pr: PullRequestRow): void {
  const ts = platform.now().toISOString();
  pr.updated_at = ts;
  platform.events.publish({
    event: 'pull_request.updated',
    payload: pullRequestOf(platform.store, pr),
    ts,
    topics: pullRequestTopics(platform.store, pr),
  });
}

/** The status reviews give an open pull request that is not a draft. */
function statusFromReviews(pr: PullRequestRow): PullRequestStatus {
  if (pr.reviewers.some((reviewer) => reviewer.state === 'changes_requested'))
    return 'changes_requested';
  if (pr.reviewers.some((reviewer) => reviewer.state === 'approved')) return 'approved';
  return 'open';
}

/** Labels by name, reusing the repository's and creating the missing ones. */
export function labelsNamed(platform: Platform, repositoryId: string, names: string[]): LabelRow[] {
  const existing = platform.store.labels.in(repositoryId);
  return [...new Set(names.map((name) => name.trim()))].map((name) => {
    const found = existing.find((label) => label.name.toLowerCase() === name.toLowerCase());
    if (found) return found;
    const color =
      LABEL_COLORS[[...name].reduce((sum, c) => sum + c.charCodeAt(0), 0) % LABEL_COLORS.length] ??
      'gray';
    return platform.store.labels.insert({
      id: randomUUID(),
      repository_id: repositoryId,
      name,
      color,
    });
  });
}

export interface NewPullRequest {
  source_branch: string;
  target_branch: string;
  title: string;
  description: string;
  draft: boolean;
}

export function openPullRequest(
  platform: Platform,
  actor: Actor,
  repository: RepositoryRow,
  input: NewPullRequest,
): PullRequestRow {
  const { store, feed } = platform;
  const source = branchNamed(store, repository.id, input.source_branch);
  const target = branchNamed(store, repository.id, input.target_branch);
  if (!source)
    throw ApiFailure.invalid(
      `The branch ${input.source_branch} does not exist in ${repository.full_name}.`,
    );
  if (!target)
    throw ApiFailure.invalid(
      `The branch ${input.target_branch} does not exist in ${repository.full_name}.`,
    );
  if (source.name === target.name)
    throw ApiFailure.invalid('The source and target branches must differ.');
  const duplicate = store.pullRequests
    .in(repository.id)
    .find(
      (pr) =>
        isPullRequestOpen(pr.status) &&
        pr.source_branch === source.name &&
        pr.target_branch === target.name,
    );
  if (duplicate) {
    throw ApiFailure.conflict(
      `A pull request from ${source.name} into ${target.name} is already open: #${duplicate.number}.`,
    );
  }
  const ahead = commitsAhead(source, target);
  if (ahead.length === 0)
    throw ApiFailure.invalid(`There are no commits between ${target.name} and ${source.name}.`);
  const now = platform.now().toISOString();
  const number = Math.max(0, ...store.pullRequests.in(repository.id).map((pr) => pr.number)) + 1;
  const pr = store.pullRequests.insert({
    id: randomUUID(),
    number,
    repository_id: repository.id,
    project_id: repository.project_id,
    author_id: actor.user.id,
    source_branch: source.name,
    target_branch: target.name,
    title: input.title.trim(),
    description: input.description,
    status: input.draft ? 'draft' : 'open',
    draft: input.draft,
    mergeable: null,
    merge_commit_sha: null,
    label_ids: [],
    milestone: null,
    reviewers: [],
    commit_ids: null,
    created_at: now,
    updated_at: now,
    merged_at: null,
    closed_at: null,
  });
  addGeneratedFiles(platform, pr, repository, ahead.length);
  const organizationId = organizationOf(platform, pr);
  feed.activity({
    organizationId,
    projectId: pr.project_id,
    ...activityText(platform, pr, { kind: 'pr_opened' }),
    actorId: actor.user.id,
    targetType: 'pull_request',
    targetId: pr.id,
  });
  feed.mentions(pr.description, organizationId, actor.user.id, {
    title: `${displayName(actor.user)} mentioned you in #${pr.number}`,
    link: link(pr),
  });
  publishPullRequest(platform, pr);
  platform.ci.start(pr);
  return pr;
}

/** A new pull request's changed files, generated from the kinds of files its repository holds. */
function addGeneratedFiles(
  platform: Platform,
  pr: PullRequestRow,
  repository: RepositoryRow,
  commits: number,
): void {
  const { store } = platform;
  const examples = store.pullRequests
    .in(repository.id)
    .flatMap((other) => store.files.in(other.id))
    .filter((file) => file.diff.source !== 'fixtures' && file.diff.source !== 'lockfile');
  const count = Math.min(12, Math.max(1, commits * 2));
  const taken = new Set<string>();
  for (let i = 0; i < count && examples.length > 0; i++) {
    const example = examples[(i * 7919 + pr.number) % examples.length];
    if (!example || taken.has(example.path)) continue;
    taken.add(example.path);
    // The same kind of change as an earlier file, drawn afresh.
    const diff = { ...example.diff, seed: randomBytes(6).toString('hex') };
    store.files.insert({
      ...example,
      ...changeCounts(diff),
      id: randomUUID(),
      pull_request_id: pr.id,
      diff,
    });
  }
}

export interface PullRequestChange {
  title?: string;
  description?: string;
  status?: PullRequestStatus;
  labels?: string[];
}

export function updatePullRequest(
  platform: Platform,
  actor: Actor,
  pr: PullRequestRow,
  change: PullRequestChange,
): PullRequestRow {
  const { store, feed } = platform;
  if (pr.status === 'merged' && (change.status !== undefined || change.title !== undefined)) {
    throw ApiFailure.conflict(`#${pr.number} has been merged and can no longer be changed.`);
  }
  if (change.title !== undefined) pr.title = change.title.trim();
  if (change.description !== undefined) pr.description = change.description;
  if (change.labels !== undefined)
    pr.label_ids = labelsNamed(platform, pr.repository_id, change.labels).map((label) => label.id);
  if (change.status !== undefined && change.status !== pr.status) {
    const organizationId = organizationOf(platform, pr);
    const now = platform.now().toISOString();
    switch (change.status) {
      case 'closed':
        pr.commit_ids = pullRequestCommitIds(store, pr);
        pr.status = 'closed';
        pr.closed_at = now;
        feed.activity({
          organizationId,
          projectId: pr.project_id,
          ...activityText(platform, pr, { kind: 'pr_closed' }),
          actorId: actor.user.id,
          targetType: 'pull_request',
          targetId: pr.id,
        });
        feed.audit(organizationId, actor, 'pull_request.close', {
          type: 'pull_request',
          id: pr.id,
        });
        break;
      case 'draft':
        if (pr.status === 'closed')
          throw ApiFailure.conflict(`Reopen #${pr.number} before converting it to a draft.`);
        pr.status = 'draft';
        pr.draft = true;
        break;
      case 'open':
        if (pr.status === 'closed') {
          if (!branchNamed(store, pr.repository_id, pr.source_branch)) {
            throw ApiFailure.conflict(
              `#${pr.number} cannot be reopened: its branch ${pr.source_branch} no longer exists.`,
            );
          }
          pr.commit_ids = null;
          pr.closed_at = null;
        }
        pr.draft = false;
        pr.status = statusFromReviews(pr);
        break;
      default:
        throw ApiFailure.invalid(
          change.status === 'merged'
            ? 'Merge a pull request through its merge endpoint.'
            : `The status ${change.status} follows from reviews and cannot be set directly.`,
        );
    }
  }
  publishPullRequest(platform, pr);
  return pr;
}

export function requestReviewers(
  platform: Platform,
  actor: Actor,
  pr: PullRequestRow,
  userIds: string[],
): PullRequestRow {
  const { store, feed } = platform;
  const organizationId = organizationOf(platform, pr);
  const now = platform.now().toISOString();
  const users: User[] = [];
  for (const id of new Set(userIds)) {
    const user = store.users.get(id);
    if (!user || !platform.access.roleIn(id, organizationId)) {
      throw ApiFailure.invalid(`The user ${id} is not a member of this organization.`);
    }
    if (id === pr.author_id)
      throw ApiFailure.invalid('The author of a pull request cannot review it.');
    users.push(user);
  }
  for (const user of users) {
    const existing = pr.reviewers.find((reviewer) => reviewer.user_id === user.id);
    if (existing && existing.state !== 'dismissed') continue;
    if (existing)
      Object.assign(existing, { state: 'pending', requested_at: now, responded_at: null });
    else
      pr.reviewers.push({
        user_id: user.id,
        state: 'pending',
        requested_at: now,
        responded_at: null,
      });
    feed.activity({
      organizationId,
      projectId: pr.project_id,
      ...activityText(platform, pr, { kind: 'review_requested', reviewer: displayName(user) }),
      actorId: actor.user.id,
      targetType: 'pull_request',
      targetId: pr.id,
    });
    feed.notify(user.id, actor.user.id, {
      kind: 'review_requested',
      title: `Review requested on #${pr.number}`,
      body: `${displayName(actor.user)} asked you to review “${pr.title}”.`,
      link: link(pr, 'files'),
    });
  }
  publishPullRequest(platform, pr);
  return pr;
}

export function submitReview(
  platform: Platform,
  actor: Actor,
  pr: PullRequestRow,
  state: ReviewState,
  body: string,
): ReviewRow {
  const { store, feed, events } = platform;
  if (actor.user.id === pr.author_id && state !== 'commented') {
    throw ApiFailure.invalid('You opened this pull request, so you can only comment on it.');
  }
  if (state === 'changes_requested' && !body)
    throw ApiFailure.invalid('Describe what needs to change before requesting changes.');
  if (state === 'commented' && !body)
    throw ApiFailure.invalid('Write a comment before submitting.');
  const now = platform.now().toISOString();
  const earlier = store.reviews.in(pr.id).find((review) => review.reviewer_id === actor.user.id);
  const review = store.reviews.insert({
    id: randomUUID(),
    pull_request_id: pr.id,
    reviewer_id: actor.user.id,
    state,
    body: body || null,
    submitted_at: now,
  });
  // The author's own comments are not a verdict and do not make them a reviewer.
  if (actor.user.id !== pr.author_id) {
    const reviewer = pr.reviewers.find((entry) => entry.user_id === actor.user.id);
    if (reviewer) Object.assign(reviewer, { state, responded_at: now });
    else pr.reviewers.push({ user_id: actor.user.id, state, requested_at: now, responded_at: now });
  }
  // A finished pull request keeps its outcome; the review is recorded all the same.
  if (pr.status === 'open' || pr.status === 'approved' || pr.status === 'changes_requested')
    pr.status = statusFromReviews(pr);
  const topics = pullRequestTopics(store, pr);
  events.publish({
    event: earlier ? 'review.updated' : 'review.created',
    payload: reviewOf(store, review),
    ts: now,
    topics,
  });
  const organizationId = organizationOf(platform, pr);
  const kind =
    state === 'approved'
      ? 'review_approved'
      : state === 'changes_requested'
        ? 'review_changes_requested'
        : 'review_commented';
  feed.activity({
    organizationId,
    projectId: pr.project_id,
    ...activityText(platform, pr, { kind }),
    actorId: actor.user.id,
    targetType: 'pull_request',
    targetId: pr.id,
  });
  const who = displayName(actor.user);
  feed.notify(pr.author_id, actor.user.id, {
    kind:
      state === 'approved'
        ? 'review_approved'
        : state === 'changes_requested'
          ? 'changes_requested'
          : 'comment',
    title:
      state === 'approved'
        ? `${who} approved #${pr.number}`
        : state === 'changes_requested'
          ? `${who} requested changes on #${pr.number}`
          : `${who} commented on #${pr.number}`,
    body: body || pr.title,
    link: link(pr, 'reviews'),
  });
  feed.mentions(body, organizationId, actor.user.id, {
    title: `${who} mentioned you in #${pr.number}`,
    link: link(pr, 'reviews'),
  });
  publishPullRequest(platform, pr);
  return review;
}

export function startThread(
  platform: Platform,
  actor: Actor,
  pr: PullRequestRow,
  input: { path: string; line: number; side: DiffSide; body: string; suggestion?: string | null },
): ThreadRow {
  const { store } = platform;
  const file = store.files.in(pr.id).find((candidate) => candidate.path === input.path);
  if (!file) throw ApiFailure.invalid(`#${pr.number} does not change ${input.path}.`);
  const now = platform.now().toISOString();
  const thread = store.threads.insert({
    id: randomUUID(),
    pull_request_id: pr.id,
    path: file.path,
    line: input.line,
    side: input.side,
    resolved: false,
    created_at: now,
  });
  addComment(platform, actor, pr, thread, input.body, input.suggestion ?? null);
  return thread;
}

export function addComment(
  platform: Platform,
  actor: Actor,
  pr: PullRequestRow,
  thread: ThreadRow,
  body: string,
  suggestion: string | null,
): void {
  const { store, feed } = platform;
  store.threadComments.insert({
    id: randomUUID(),
    thread_id: thread.id,
    author_id: actor.user.id,
    body,
    suggestion,
    created_at: platform.now().toISOString(),
  });
  const who = displayName(actor.user);
  const notice = {
    kind: 'comment' as const,
    title: `${who} commented on ${thread.path}:${thread.line}`,
    body,
    link: link(pr, 'files'),
  };
  const people = new Set([
    pr.author_id,
    ...store.threadComments.in(thread.id).map((comment) => comment.author_id),
  ]);
  for (const userId of people) feed.notify(userId, actor.user.id, notice);
  feed.mentions(body, organizationOf(platform, pr), actor.user.id, {
    title: `${who} mentioned you in #${pr.number}`,
    link: link(pr, 'files'),
  });
  publishPullRequest(platform, pr);
}

export function resolveThread(
  platform: Platform,
  pr: PullRequestRow,
  thread: ThreadRow,
  resolved: boolean,
): ThreadRow {
  thread.resolved = resolved;
  publishPullRequest(platform, pr);
  return thread;
}

/** Why a pull request cannot be merged now, or null when it can. */
function mergeBlocker(platform: Platform, pr: PullRequestRow): string | null {
  const { store } = platform;
  if (pr.status === 'merged') return 'This pull request has already been merged.';
  if (pr.status === 'closed') return 'This pull request is closed. Reopen it before merging.';
  if (pr.draft || pr.status === 'draft')
    return 'Draft pull requests cannot be merged until they are marked ready for review.';
  const source = branchNamed(store, pr.repository_id, pr.source_branch);
  const target = branchNamed(store, pr.repository_id, pr.target_branch);
  if (!source) return `The branch ${pr.source_branch} no longer exists.`;
  if (!target) return `The target branch ${pr.target_branch} no longer exists.`;
  if (pr.mergeable === false)
    return `${pr.source_branch} has conflicts with ${pr.target_branch} that must be resolved.`;
  const checks = rollupChecks(store.checks.in(pr.id));
  if (checks.failure > 0)
    return `${checks.failure} required ${checks.failure === 1 ? 'check' : 'checks'} failing.`;
  const blocking = pr.reviewers.find((reviewer) => reviewer.state === 'changes_requested');
  if (blocking) return `${displayName(store.users.require(blocking.user_id))} requested changes.`;
  const approvals = pr.reviewers.filter((reviewer) => reviewer.state === 'approved').length;
  if (target.protected && approvals < 1)
    return `${pr.target_branch} is protected and requires at least 1 approving review.`;
  return null;
}

export function mergePullRequest(
  platform: Platform,
  actor: Actor,
  pr: PullRequestRow,
  strategy: MergeMethod,
  commitTitle: string | undefined,
): PullRequestRow {
  const { store, feed } = platform;
  const blocker = mergeBlocker(platform, pr);
  if (blocker) throw ApiFailure.conflict(blocker);
  const source = branchNamed(store, pr.repository_id, pr.source_branch);
  const target = branchNamed(store, pr.repository_id, pr.target_branch);
  if (!source || !target)
    throw ApiFailure.conflict('The branches of this pull request changed; refresh and try again.');
  const incoming = commitsAhead(source, target);
  const now = platform.now().toISOString();
  const title =
    commitTitle?.trim() ||
    (strategy === 'squash'
      ? `${pr.title} (#${pr.number})`
      : `Merge pull request #${pr.number} from ${pr.source_branch}`);
  const head = store.commits.get(target.commit_ids[0] ?? '');
  const sourceHead = store.commits.get(source.commit_ids[0] ?? '');
  const sha = randomBytes(20).toString('hex');
  const merged = store.commits.insert({
    id: randomUUID(),
    repository_id: pr.repository_id,
    sha,
    short_sha: sha.slice(0, 7),
    message: title,
    author_name: displayName(actor.user),
    author_login: actor.user.login,
    author_avatar_url: actor.user.avatar_url,
    authored_at: now,
    additions: store.files.in(pr.id).reduce((sum, file) => sum + file.additions, 0),
    deletions: store.files.in(pr.id).reduce((sum, file) => sum + file.deletions, 0),
    files_changed: store.files.in(pr.id).length,
    parents:
      strategy === 'merge' && head && sourceHead
        ? [head.sha, sourceHead.sha]
        : head
          ? [head.sha]
          : [],
  });
  // Merge and rebase bring the branch's commits along; a squash replaces them with one.
  target.commit_ids = [merged.id, ...(strategy === 'squash' ? [] : incoming), ...target.commit_ids];
  pr.commit_ids = incoming;
  pr.status = 'merged';
  pr.merged_at = now;
  pr.merge_commit_sha = merged.sha;
  const organizationId = organizationOf(platform, pr);
  feed.activity({
    organizationId,
    projectId: pr.project_id,
    ...activityText(platform, pr, { kind: 'pr_merged' }),
    actorId: actor.user.id,
    targetType: 'pull_request',
    targetId: pr.id,
  });
  feed.notify(pr.author_id, actor.user.id, {
    kind: 'comment',
    title: `${displayName(actor.user)} merged #${pr.number}`,
    body: `${pr.source_branch} into ${pr.target_branch}: ${pr.title}`,
    link: link(pr),
  });
  feed.audit(organizationId, actor, 'pull_request.merge', { type: 'pull_request', id: pr.id });
  publishPullRequest(platform, pr);
  platform.deployments.autoDeploy(pr.repository_id, pr.target_branch, actor);
  return pr;
}
