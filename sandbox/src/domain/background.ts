// Life in the sandbox while nobody is clicking: reviews arrive, colleagues push and deploy.
import { hasPermission, type Permission } from '../auth/permissions';
import { branchNamed, isDeploymentActive, isPullRequestOpen } from '../data/present';
import { type User } from '../data/records';
import { ApiFailure } from '../http/api-failure';
import { pushCommit } from './branch-actions';
import type { Actor } from './feed';
import type { Platform } from './platform';
import { addComment, submitReview } from './pull-request-actions';
import { COMMIT_MESSAGES, REVIEW_BODIES, THREAD_COMMENTS } from '../seed/vocabulary';

export const BACKGROUND_KINDS = ['review', 'deployment', 'push', 'mention'] as const;
export type BackgroundKind = (typeof BACKGROUND_KINDS)[number];

/** Performs one simulated event; answers what happened, or null when nothing fitted. */
export function simulateActivity(platform: Platform, kind?: BackgroundKind): string | null {
  const chosen = kind ?? platform.outcomes.pick(BACKGROUND_KINDS);
  switch (chosen) {
    case 'review':
      return reviewArrives(platform);
    case 'deployment':
      return deploymentStarts(platform);
    case 'push':
      return commitPushed(platform);
    case 'mention':
      return mentionArrives(platform);
  }
}

function actorFor(user: User): Actor {
  return { user, ip: '10.20.4.17', userAgent: 'vantor-sandbox/background' };
}

/** A member of the project's organization who may do this, other than `except`. */
function memberWith(
  platform: Platform,
  projectId: string,
  permission: Permission,
  except?: string,
): User | undefined {
  const { store, outcomes } = platform;
  const organizationId = store.projects.require(projectId).organization_id;
  const able = store.memberships
    .in(organizationId)
    .filter((m) => m.user_id !== except && hasPermission(m.role, permission))
    .map((m) => store.users.require(m.user_id));
  return able.length > 0 ? outcomes.pick(able) : undefined;
}

/** The main account's open pull requests first, so that the person using the app sees the news. */
function openPullRequests(platform: Platform) {
  const user = platform.store.users.find(
    (candidate) => candidate.email === platform.settings.user.email,
  );
  const open = platform.store.pullRequests.filter(
    (pr) => isPullRequestOpen(pr.status) && pr.status !== 'draft' && pr.commit_ids === null,
  );
  const mine = open.filter((pr) => pr.author_id === user?.id);
  return { user, candidates: mine.length > 0 ? mine : open };
}

function reviewArrives(platform: Platform): string | null {
  const { candidates } = openPullRequests(platform);
  if (candidates.length === 0) return null;
  const pr = platform.outcomes.pick(candidates);
  const reviewer = memberWith(platform, pr.project_id, 'pull_request.review', pr.author_id);
  if (!reviewer) return null;
  const approve = platform.outcomes.chance(0.6);
  const body = approve ? 'Looks good to me.' : platform.outcomes.pick(REVIEW_BODIES.commented);
  submitReview(platform, actorFor(reviewer), pr, approve ? 'approved' : 'commented', body);
  return `${reviewer.login} reviewed #${pr.number}`;
}

function deploymentStarts(platform: Platform): string | null {
  const { store, outcomes } = platform;
  const environments = store.environments.filter(
    (environment) =>
      (environment.status === 'active' || environment.status === 'failed') &&
      environment.kind !== 'production' &&
      !store.deployments.in(environment.id).some(isDeploymentActive),
  );
  if (environments.length === 0) return null;
  // Where the main account may act on the run, so that the person using the app can follow it up.
  const user = store.users.find((candidate) => candidate.email === platform.settings.user.email);
  const actionable = environments.filter((environment) => {
    const organizationId = store.projects.require(environment.project_id).organization_id;
    const membership = store.memberships.in(organizationId).find((m) => m.user_id === user?.id);
    return membership !== undefined && hasPermission(membership.role, 'deployment.create');
  });
  const environment = outcomes.pick(actionable.length > 0 ? actionable : environments);
  const deployer = memberWith(platform, environment.project_id, 'deployment.create');
  if (!deployer) return null;
  try {
    const run = platform.deployments.start({ environment, actor: actorFor(deployer) });
    return `${deployer.login} deployed ${run.short_sha} to ${environment.name}`;
  } catch (error) {
    // An environment whose branch is gone simply is not deployed this time.
    if (error instanceof ApiFailure) return null;
    throw error;
  }
}

function commitPushed(platform: Platform): string | null {
  const { candidates } = openPullRequests(platform);
  if (candidates.length === 0) return null;
  const pr = platform.outcomes.pick(candidates);
  const repository = platform.store.repositories.require(pr.repository_id);
  const branch = branchNamed(platform.store, repository.id, pr.source_branch);
  const author = platform.store.users.get(pr.author_id);
  if (!branch || !author) return null;
  pushCommit(
    platform,
    actorFor(author),
    repository,
    branch,
    platform.outcomes.pick(COMMIT_MESSAGES),
  );
  platform.ci.start(pr);
  return `${author.login} pushed to ${branch.name}`;
}

function mentionArrives(platform: Platform): string | null {
  const { user, candidates } = openPullRequests(platform);
  const pr = candidates.find((candidate) => platform.store.threads.in(candidate.id).length > 0);
  if (!pr || !user) return null;
  const thread = platform.outcomes.pick(platform.store.threads.in(pr.id));
  const colleague = memberWith(platform, pr.project_id, 'pull_request.review', user.id);
  if (!colleague) return null;
  addComment(
    platform,
    actorFor(colleague),
    pr,
    thread,
    `@${user.login} ${platform.outcomes.pick(THREAD_COMMENTS)}`,
    null,
  );
  return `${colleague.login} mentioned @${user.login} on #${pr.number}`;
}
