import { randomBytes, randomUUID } from 'node:crypto';
import { branchNamed, displayName, pullRequestCommitIds } from '../data/present';
import type { BranchRow, CommitRow, RepositoryRow } from '../data/rows';
import { ApiFailure } from '../http/api-failure';
import type { Actor } from './feed';
import type { Platform } from './platform';
import { publishPullRequest } from './pull-request-actions';

/** Git's rules for a branch name, in the words a person can act on; null when it is fine. */
export function branchNameProblem(name: string): string | null {
  if (name === '') return 'A branch needs a name.';
  if (name.length > 200) return 'Branch names are limited to 200 characters.';
  if (/\s/.test(name)) return 'Branch names cannot contain spaces.';
  if (name.startsWith('/') || name.endsWith('/'))
    return 'Branch names cannot start or end with "/".';
  if (name.includes('..') || name.includes('//') || name.includes('@{')) {
    return 'Branch names cannot contain "..", "//" or "@{".';
  }
  if (
    /[~^:?*[\\]/.test(name) ||
    [...name].some((c) => c.charCodeAt(0) < 32 || c.charCodeAt(0) === 127)
  ) {
    return 'Branch names cannot contain ~ ^ : ? * [ \\ or control characters.';
  }
  if (name.endsWith('.lock') || name.endsWith('.') || name.startsWith('-')) {
    return 'Branch names cannot start with "-" or end with "." or ".lock".';
  }
  return null;
}

function organizationOf(platform: Platform, repository: RepositoryRow): string {
  return platform.store.projects.require(repository.project_id).organization_id;
}

export function createBranch(
  platform: Platform,
  actor: Actor,
  repository: RepositoryRow,
  name: string,
  from: string,
): BranchRow {
  const { store, feed } = platform;
  const problem = branchNameProblem(name);
  if (problem) throw ApiFailure.invalid(problem);
  if (branchNamed(store, repository.id, name))
    throw ApiFailure.conflict(`${repository.full_name} already has a branch named ${name}.`);
  const base = branchNamed(store, repository.id, from);
  if (!base)
    throw ApiFailure.invalid(`The branch ${from} does not exist in ${repository.full_name}.`);
  const branch = store.branches.insert({
    id: randomUUID(),
    repository_id: repository.id,
    name,
    protected: false,
    commit_ids: [...base.commit_ids],
  });
  feed.activity({
    organizationId: organizationOf(platform, repository),
    projectId: repository.project_id,
    kind: 'branch_created',
    actorId: actor.user.id,
    title: `Created ${name}`,
    subtitle: `from ${from} in ${repository.name}`,
    targetType: 'repository',
    targetId: repository.id,
  });
  return branch;
}

/** Deletes a branch; open pull requests from it are closed, as their changes are gone. */
export function deleteBranch(
  platform: Platform,
  actor: Actor,
  repository: RepositoryRow,
  name: string,
): void {
  const { store, feed } = platform;
  const branch = branchNamed(store, repository.id, name);
  if (!branch) throw ApiFailure.notFound(`${repository.full_name} has no branch named ${name}.`);
  if (name === repository.default_branch) {
    throw ApiFailure.conflict(
      `${name} is the default branch of ${repository.full_name} and cannot be deleted.`,
    );
  }
  if (branch.protected)
    throw ApiFailure.conflict(`${name} is protected; remove its protection before deleting it.`);
  const now = platform.now().toISOString();
  for (const pr of store.pullRequests.in(repository.id)) {
    if (pr.source_branch !== name || pr.commit_ids !== null) continue;
    pr.commit_ids = pullRequestCommitIds(store, pr);
    if (pr.status !== 'merged') {
      pr.status = 'closed';
      pr.closed_at = now;
    }
    publishPullRequest(platform, pr);
  }
  store.branches.delete(branch.id);
  const organizationId = organizationOf(platform, repository);
  feed.activity({
    organizationId,
    projectId: repository.project_id,
    kind: 'branch_deleted',
    actorId: actor.user.id,
    title: `Deleted ${name}`,
    subtitle: repository.name,
    targetType: 'repository',
    targetId: repository.id,
  });
  feed.audit(organizationId, actor, 'branch.delete', { type: 'branch', id: branch.id });
}

/** Adds a commit on top of a branch, as a push would. */
export function pushCommit(
  platform: Platform,
  actor: Actor,
  repository: RepositoryRow,
  branch: BranchRow,
  subject: string,
): CommitRow {
  const { store, feed } = platform;
  const head = store.commits.get(branch.commit_ids[0] ?? '');
  const sha = randomBytes(20).toString('hex');
  const commit = store.commits.insert({
    id: randomUUID(),
    repository_id: repository.id,
    sha,
    short_sha: sha.slice(0, 7),
    message: subject,
    author_name: displayName(actor.user),
    author_login: actor.user.login,
    author_avatar_url: actor.user.avatar_url,
    authored_at: platform.now().toISOString(),
    additions: platform.outcomes.int(1, 80),
    deletions: platform.outcomes.int(0, 30),
    files_changed: platform.outcomes.int(1, 4),
    parents: head ? [head.sha] : [],
  });
  branch.commit_ids = [commit.id, ...branch.commit_ids];
  feed.activity({
    organizationId: organizationOf(platform, repository),
    projectId: repository.project_id,
    kind: 'commit_pushed',
    actorId: actor.user.id,
    title: `Pushed to ${branch.name}`,
    subtitle: subject,
    targetType: 'repository',
    targetId: repository.id,
  });
  return commit;
}
