import { randomUUID } from 'node:crypto';
import { z } from 'zod';
import { displayName, issueCommentOf, issueOf } from '../data/present';
import type { User } from '../data/records';
import type { Platform } from '../domain/platform';
import { labelsNamed } from '../domain/pull-request-actions';
import { ApiFailure } from '../http/api-failure';
import { matchesText, newestFirst, pageOf } from '../http/query';
import { created, ok } from '../http/reply';
import { parseBody } from '../http/request-body';
import { route, type Route } from '../http/router';

const labels = z.array(z.string().trim().min(1).max(50)).max(20);
const logins = z.array(z.string().trim().min(1).max(100)).max(10);
// Milestones of issues are the client's own; the field is accepted and not stored.
const milestone = z.string().max(200).nullable();

const newIssue = z.object({
  repository_id: z.string().min(1),
  title: z.string().trim().min(1, 'An issue needs a title.').max(256),
  body: z.string().max(65_536).default(''),
  labels: labels.default([]),
  assignees: logins.default([]),
  milestone: milestone.optional(),
});

const issueChange = z.object({
  title: z.string().trim().min(1).max(256).optional(),
  body: z.string().max(65_536).optional(),
  state: z.enum(['open', 'closed']).optional(),
  labels: labels.optional(),
  assignees: logins.optional(),
  milestone: milestone.optional(),
});

const comment = z.object({
  body: z.string().trim().min(1, 'Write a comment before posting it.').max(65_536),
});

export function issueRoutes(platform: Platform): Route[] {
  const { store, access, feed } = platform;

  /** Members of the organization with these logins; anyone else is refused by name. */
  const assigneesNamed = (organizationId: string, wanted: string[]): User[] =>
    [...new Set(wanted)].map((login) => {
      const user = store.users.find((candidate) => candidate.login === login);
      if (!user || !access.roleIn(user.id, organizationId)) {
        throw ApiFailure.invalid(`${login} is not a member of this organization.`);
      }
      return user;
    });

  const organizationOfRepository = (repositoryId: string) =>
    store.projects.require(store.repositories.require(repositoryId).project_id).organization_id;

  return [
    route('GET', '/issues', ({ user, query }) => {
      const visible = access.projectIdsOf(user.id);
      const state = query.list('state', ['open', 'closed'] as const);
      const repositoryId = query.text('repository_id');
      const projectId = query.text('project_id');
      const label = query.text('label');
      const assignee = query.text('assignee');
      const author = query.text('author');
      const q = query.text('q');
      const number = q ? /^#?(\d+)$/.exec(q)?.[1] : undefined;
      const login = (id: string) => store.users.get(id)?.login;
      const issues = newestFirst(
        store.issues.filter((issue) => {
          const repository = store.repositories.get(issue.repository_id);
          return (
            repository !== undefined &&
            visible.has(repository.project_id) &&
            (!state || state.includes(issue.state)) &&
            (!repositoryId || issue.repository_id === repositoryId) &&
            (!projectId || repository.project_id === projectId) &&
            (!label || issue.label_ids.some((id) => store.labels.get(id)?.name === label)) &&
            (!assignee || issue.assignee_ids.some((id) => login(id) === assignee)) &&
            (!author || login(issue.author_id) === author) &&
            (number ? String(issue.number) === number : matchesText(q, issue.title, issue.body))
          );
        }),
      );
      return ok(pageOf(issues, query, (issue) => issueOf(store, issue)));
    }),

    route('POST', '/issues', ({ user, body }) => {
      const input = parseBody(newIssue, body);
      const repository = access.repository(user, input.repository_id);
      access.demandInProject(user, repository.project_id, 'repository.write');
      const organizationId = organizationOfRepository(repository.id);
      const now = platform.now().toISOString();
      const issue = store.issues.insert({
        id: randomUUID(),
        number: Math.max(0, ...store.issues.in(repository.id).map((other) => other.number)) + 1,
        repository_id: repository.id,
        title: input.title,
        body: input.body,
        state: 'open',
        label_ids: labelsNamed(platform, repository.id, input.labels).map((label) => label.id),
        assignee_ids: assigneesNamed(organizationId, input.assignees).map(
          (assignee) => assignee.id,
        ),
        author_id: user.id,
        created_at: now,
        updated_at: now,
      });
      for (const assignee of issue.assignee_ids) {
        feed.notify(assignee, user.id, {
          kind: 'mention',
          title: `${displayName(user)} assigned you #${issue.number}`,
          body: issue.title,
          link: `/issues?issue=${issue.id}`,
        });
      }
      return created(issueOf(store, issue));
    }),

    route('GET', '/issues/:id', ({ user, params }) =>
      ok(issueOf(store, access.issue(user, params.id ?? ''))),
    ),

    route('PATCH', '/issues/:id', ({ user, params, body }) => {
      const issue = access.issue(user, params.id ?? '');
      const repository = store.repositories.require(issue.repository_id);
      access.demandInProject(user, repository.project_id, 'repository.write');
      const change = parseBody(issueChange, body);
      if (change.title !== undefined) issue.title = change.title;
      if (change.body !== undefined) issue.body = change.body;
      if (change.state !== undefined) issue.state = change.state;
      if (change.labels !== undefined)
        issue.label_ids = labelsNamed(platform, repository.id, change.labels).map(
          (label) => label.id,
        );
      if (change.assignees !== undefined) {
        issue.assignee_ids = assigneesNamed(
          organizationOfRepository(repository.id),
          change.assignees,
        ).map((assignee) => assignee.id);
      }
      issue.updated_at = platform.now().toISOString();
      return ok(issueOf(store, issue));
    }),

    route('GET', '/issues/:id/comments', ({ user, params }) => {
      const issue = access.issue(user, params.id ?? '');
      return ok(store.issueComments.in(issue.id).map((row) => issueCommentOf(store, row)));
    }),

    route('POST', '/issues/:id/comments', ({ user, params, body }) => {
      const issue = access.issue(user, params.id ?? '');
      const repository = store.repositories.require(issue.repository_id);
      access.demandInProject(user, repository.project_id, 'pull_request.review');
      const row = store.issueComments.insert({
        id: randomUUID(),
        issue_id: issue.id,
        author_id: user.id,
        body: parseBody(comment, body).body,
        created_at: platform.now().toISOString(),
      });
      const link = `/issues?issue=${issue.id}`;
      feed.notify(issue.author_id, user.id, {
        kind: 'comment',
        title: `${displayName(user)} commented on #${issue.number}`,
        body: row.body,
        link,
      });
      feed.mentions(row.body, organizationOfRepository(repository.id), user.id, {
        title: `${displayName(user)} mentioned you in #${issue.number}`,
        link,
      });
      return created(issueCommentOf(store, row));
    }),
  ];
}
