import { z } from 'zod';
import {
  activityOf,
  deploymentOf,
  pullRequestCommitIds,
  pullRequestDeployments,
  pullRequestOf,
  reviewOf,
  threadOf,
} from '../data/present';
import { MERGE_METHODS, PULL_REQUEST_STATUSES } from '@vantor/contract';
import { type PullRequestFile } from '../data/records';
import { buildFileDiff, patchOf } from '../diff/diff-generator';
import type { Platform } from '../domain/platform';
import {
  addComment,
  mergePullRequest,
  requestReviewers,
  resolveThread,
  startThread,
  submitReview,
  updatePullRequest,
} from '../domain/pull-request-actions';
import { ApiFailure } from '../http/api-failure';
import { pageOf } from '../http/query';
import { created, ok } from '../http/reply';
import { parseBody } from '../http/request-body';
import { route, type Route } from '../http/router';
import { filterPullRequests } from './list-filters';

const labelName = z.string().trim().min(1, 'must not be empty').max(50);

const pullRequestChange = z.object({
  title: z.string().trim().min(1, 'A pull request needs a title.').max(256).optional(),
  description: z.string().max(65_536).optional(),
  status: z.enum(PULL_REQUEST_STATUSES).optional(),
  labels: z.array(labelName).max(20).optional(),
});

const reviewerRequest = z.object({
  user_ids: z.array(z.string().min(1)).min(1, 'name at least one reviewer').max(20),
});

const reviewSubmission = z.object({
  state: z.enum(['approved', 'changes_requested', 'commented']),
  body: z.string().max(65_536).default(''),
  comments: z.array(z.unknown()).max(0, 'line comments are posted as threads').default([]),
});

const newThread = z.object({
  path: z.string().min(1).max(1000),
  line: z.number().int().min(1),
  side: z.enum(['left', 'right']),
  body: z.string().trim().min(1, 'Write a comment before posting it.').max(65_536),
  suggestion: z.string().max(65_536).nullable().optional(),
});

const reply = z.object({
  body: z.string().trim().min(1, 'Write a reply before posting it.').max(65_536),
});
const resolution = z.object({ resolved: z.boolean() });
const merge = z.object({
  strategy: z.enum(MERGE_METHODS).default('merge'),
  commit_title: z.string().max(256).optional(),
});

export function pullRequestRoutes(platform: Platform): Route[] {
  const { store, access, ci } = platform;

  return [
    route('GET', '/pull-requests', ({ user, query }) => {
      const rows = filterPullRequests(platform, user, query, store.pullRequests.all());
      return ok(pageOf(rows, query, (pr) => pullRequestOf(store, pr)));
    }),

    route('GET', '/pull-requests/:id', ({ user, params }) =>
      ok(pullRequestOf(store, access.pullRequest(user, params.id ?? ''))),
    ),

    route('PATCH', '/pull-requests/:id', ({ user, params, body, actor }) => {
      const pr = access.pullRequest(user, params.id ?? '');
      access.demandInProject(user, pr.project_id, 'pull_request.create');
      return ok(
        pullRequestOf(
          store,
          updatePullRequest(platform, actor, pr, parseBody(pullRequestChange, body)),
        ),
      );
    }),

    route('GET', '/pull-requests/:id/files', ({ user, params }) => {
      const pr = access.pullRequest(user, params.id ?? '');
      return ok(
        store.files.in(pr.id).map((row): PullRequestFile => {
          const { diff: _recipe, ...file } = row;
          // Only small diffs carry their raw patch; large ones are read through the diff endpoint.
          const small = row.additions + row.deletions <= 300;
          return { ...file, patch: small ? patchOf(row, buildFileDiff(row)) : null, viewed: false };
        }),
      );
    }),

    route('GET', '/pull-requests/:id/files/:fileId/diff', ({ user, params }) => {
      const pr = access.pullRequest(user, params.id ?? '');
      const file = store.files.get(params.fileId ?? '');
      if (!file || file.pull_request_id !== pr.id)
        throw ApiFailure.notFound(`#${pr.number} has no file with the id ${params.fileId}.`);
      return ok(platform.diffs.get(file));
    }),

    route('GET', '/pull-requests/:id/commits', ({ user, params }) => {
      const pr = access.pullRequest(user, params.id ?? '');
      return ok(pullRequestCommitIds(store, pr).map((id) => store.commits.require(id)));
    }),

    route('GET', '/pull-requests/:id/checks', ({ user, params }) =>
      ok(store.checks.in(access.pullRequest(user, params.id ?? '').id)),
    ),

    route('POST', '/pull-requests/:id/checks/:checkId/rerun', ({ user, params }) => {
      const pr = access.pullRequest(user, params.id ?? '');
      access.demandInProject(user, pr.project_id, 'repository.write');
      const check = store.checks.get(params.checkId ?? '');
      if (!check || check.pull_request_id !== pr.id)
        throw ApiFailure.notFound(`#${pr.number} has no check with the id ${params.checkId}.`);
      if (check.status === 'queued' || check.status === 'in_progress')
        throw ApiFailure.conflict(`${check.name} is still running.`);
      ci.rerun(pr, check);
      return ok(store.checks.in(pr.id));
    }),

    route('GET', '/pull-requests/:id/reviews', ({ user, params }) => {
      const pr = access.pullRequest(user, params.id ?? '');
      return ok(store.reviews.in(pr.id).map((review) => reviewOf(store, review)));
    }),

    route('POST', '/pull-requests/:id/reviews', ({ user, params, body, actor }) => {
      const pr = access.pullRequest(user, params.id ?? '');
      access.demandInProject(user, pr.project_id, 'pull_request.review');
      const input = parseBody(reviewSubmission, body);
      return created(
        reviewOf(store, submitReview(platform, actor, pr, input.state, input.body.trim())),
      );
    }),

    route('POST', '/pull-requests/:id/reviewers', ({ user, params, body, actor }) => {
      const pr = access.pullRequest(user, params.id ?? '');
      access.demandInProject(user, pr.project_id, 'pull_request.create');
      const { user_ids } = parseBody(reviewerRequest, body);
      return ok(pullRequestOf(store, requestReviewers(platform, actor, pr, user_ids)));
    }),

    route('GET', '/pull-requests/:id/threads', ({ user, params }) => {
      const pr = access.pullRequest(user, params.id ?? '');
      return ok(store.threads.in(pr.id).map((thread) => threadOf(store, thread)));
    }),

    route('POST', '/pull-requests/:id/threads', ({ user, params, body, actor }) => {
      const pr = access.pullRequest(user, params.id ?? '');
      access.demandInProject(user, pr.project_id, 'pull_request.review');
      return created(threadOf(store, startThread(platform, actor, pr, parseBody(newThread, body))));
    }),

    route('POST', '/threads/:id/comments', ({ user, params, body, actor }) => {
      const thread = access.thread(user, params.id ?? '');
      const pr = store.pullRequests.require(thread.pull_request_id);
      access.demandInProject(user, pr.project_id, 'pull_request.review');
      addComment(platform, actor, pr, thread, parseBody(reply, body).body, null);
      return created(threadOf(store, thread));
    }),

    route('POST', '/threads/:id/resolve', ({ user, params, body }) => {
      const thread = access.thread(user, params.id ?? '');
      const pr = store.pullRequests.require(thread.pull_request_id);
      access.demandInProject(user, pr.project_id, 'pull_request.review');
      return ok(
        threadOf(store, resolveThread(platform, pr, thread, parseBody(resolution, body).resolved)),
      );
    }),

    route('GET', '/pull-requests/:id/deployments', ({ user, params }) => {
      const pr = access.pullRequest(user, params.id ?? '');
      const runs = pullRequestDeployments(store, pr).sort((a, b) =>
        b.created_at.localeCompare(a.created_at),
      );
      return ok(runs.map((deployment) => deploymentOf(store, deployment)));
    }),

    route('GET', '/pull-requests/:id/timeline', ({ user, params }) => {
      const pr = access.pullRequest(user, params.id ?? '');
      const project = store.projects.require(pr.project_id);
      const events = store.activities
        .in(project.organization_id)
        .filter(
          (activity) => activity.target_type === 'pull_request' && activity.target_id === pr.id,
        )
        .sort((a, b) => a.created_at.localeCompare(b.created_at));
      return ok(events.map((activity) => activityOf(store, activity)));
    }),

    route('POST', '/pull-requests/:id/merge', ({ user, params, body, actor }) => {
      const pr = access.pullRequest(user, params.id ?? '');
      access.demandInProject(user, pr.project_id, 'pull_request.merge');
      const input = parseBody(merge, body);
      return ok(
        pullRequestOf(
          store,
          mergePullRequest(platform, actor, pr, input.strategy, input.commit_title),
        ),
      );
    }),
  ];
}
