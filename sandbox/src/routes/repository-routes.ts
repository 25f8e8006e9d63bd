import { randomBytes, randomUUID } from 'node:crypto';
import { z } from 'zod';
import { branchOf, branchNamed, displayName, pullRequestOf, repositoryOf } from '../data/present';
import { createBranch, deleteBranch } from '../domain/branch-actions';
import type { Platform } from '../domain/platform';
import { openPullRequest } from '../domain/pull-request-actions';
import { ApiFailure } from '../http/api-failure';
import { matchesText, pageOf } from '../http/query';
import { created, noContent, ok } from '../http/reply';
import { parseBody } from '../http/request-body';
import { route, type Route } from '../http/router';
import { filterPullRequests } from './list-filters';

const newRepository = z.object({
  project_id: z.string().min(1),
  name: z
    .string()
    .trim()
    .regex(
      /^[A-Za-z0-9._-]{1,64}$/,
      'must be 1 to 64 letters, digits, dots, dashes or underscores',
    ),
  clone_url: z
    .string()
    .trim()
    .max(2048)
    // Repositories cloned on a desktop may come from git:// and file:/// addresses, and from
    // scp-like ssh addresses whose user is not "git".
    .refine(
      (url) =>
        url === '' || /^(https?:\/\/|ssh:\/\/|git:\/\/|file:\/\/\/|[\w.-]+@[\w.-]+:)/.test(url),
      'must start with http://, https://, ssh://, git://, file:/// or user@host:',
    )
    .default(''),
  private: z.boolean().default(true),
  description: z.string().max(500).nullable().default(null),
});

const newBranch = z.object({
  name: z.string().trim().min(1, 'A branch needs a name.'),
  from: z.string().trim().min(1),
});

const newPullRequest = z.object({
  source_branch: z.string().trim().min(1),
  target_branch: z.string().trim().min(1),
  title: z.string().trim().min(1, 'A pull request needs a title.').max(256),
  description: z.string().max(65_536).default(''),
  draft: z.boolean().default(false),
});

export function repositoryRoutes(platform: Platform): Route[] {
  const { store, access, feed } = platform;

  return [
    route('GET', '/repositories', ({ user, query }) => {
      const visible = access.projectIdsOf(user.id);
      const projectId = query.text('project_id');
      const organizationId = query.text('organization_id');
      const q = query.text('q');
      const repositories = store.repositories
        .filter((repository) => visible.has(repository.project_id))
        .filter((repository) => !projectId || repository.project_id === projectId)
        .filter(
          (repository) =>
            !organizationId ||
            store.projects.get(repository.project_id)?.organization_id === organizationId,
        )
        .filter((repository) =>
          matchesText(q, repository.name, repository.full_name, repository.description),
        )
        .sort((a, b) => a.name.localeCompare(b.name));
      return ok(pageOf(repositories, query, (repository) => repositoryOf(store, repository)));
    }),

    route('POST', '/repositories', ({ user, body, actor }) => {
      const input = parseBody(newRepository, body);
      const project = access.project(user, input.project_id);
      access.demand(user, project.organization_id, 'repository.admin');
      if (
        store.repositories
          .in(project.id)
          .some((repository) => repository.name.toLowerCase() === input.name.toLowerCase())
      ) {
        throw ApiFailure.conflict(`${project.name} already has a repository named ${input.name}.`);
      }
      const owner =
        store.repositories.in(project.id)[0]?.full_name.split('/')[0] ??
        store.organizations.require(project.organization_id).slug;
      const now = platform.now().toISOString();
      const repository = store.repositories.insert({
        id: randomUUID(),
        project_id: project.id,
        name: input.name,
        full_name: `${owner}/${input.name}`,
        description: input.description,
        default_branch: 'main',
        private: input.private,
        provider: 'GitHub',
        clone_url: input.clone_url || `https://github.com/${owner}/${input.name}.git`,
        local_path: null,
        stars: 0,
        created_at: now,
        updated_at: now,
      });
      // A new repository starts with one commit on its default branch.
      const sha = randomBytes(20).toString('hex');
      const first = store.commits.insert({
        id: randomUUID(),
        repository_id: repository.id,
        sha,
        short_sha: sha.slice(0, 7),
        message: 'Initial commit',
        author_name: displayName(user),
        author_login: user.login,
        author_avatar_url: user.avatar_url,
        authored_at: now,
        additions: 1,
        deletions: 0,
        files_changed: 1,
        parents: [],
      });
      store.branches.insert({
        id: randomUUID(),
        repository_id: repository.id,
        name: 'main',
        protected: false,
        commit_ids: [first.id],
      });
      feed.audit(project.organization_id, actor, 'repository.create', {
        type: 'repository',
        id: repository.id,
      });
      return created(repositoryOf(store, repository));
    }),

    route('GET', '/repositories/:id', ({ user, params }) =>
      ok(repositoryOf(store, access.repository(user, params.id ?? ''))),
    ),

    route('GET', '/repositories/:id/branches', ({ user, params, query }) => {
      const repository = access.repository(user, params.id ?? '');
      const q = query.text('q');
      const branches = store.branches
        .in(repository.id)
        .filter((branch) => matchesText(q, branch.name))
        .map((branch) => branchOf(store, branch))
        .sort(
          (a, b) =>
            Number(b.name === repository.default_branch) -
              Number(a.name === repository.default_branch) ||
            Number(b.protected) - Number(a.protected) ||
            (b.last_commit_at ?? '').localeCompare(a.last_commit_at ?? ''),
        );
      return ok(pageOf(branches, query));
    }),

    route('POST', '/repositories/:id/branches', ({ user, params, body, actor }) => {
      const repository = access.repository(user, params.id ?? '');
      access.demandInProject(user, repository.project_id, 'branch.create');
      const input = parseBody(newBranch, body);
      return created(
        branchOf(store, createBranch(platform, actor, repository, input.name, input.from)),
      );
    }),

    route('DELETE', '/repositories/:id/branches/:name', ({ user, params, actor }) => {
      const repository = access.repository(user, params.id ?? '');
      access.demandInProject(user, repository.project_id, 'branch.delete');
      deleteBranch(platform, actor, repository, params.name ?? '');
      return noContent();
    }),

    route('GET', '/repositories/:id/commits', ({ user, params, query }) => {
      const repository = access.repository(user, params.id ?? '');
      const branchName = query.text('branch') ?? repository.default_branch;
      const branch = branchNamed(store, repository.id, branchName);
      if (!branch)
        throw ApiFailure.notFound(`${repository.full_name} has no branch named ${branchName}.`);
      const q = query.text('q');
      const author = query.text('author');
      const commits = branch.commit_ids
        .map((id) => store.commits.require(id))
        .filter(
          (commit) =>
            (!author || commit.author_login === author) &&
            matchesText(q, commit.message, commit.sha, commit.author_name),
        );
      return ok(pageOf(commits, query));
    }),

    route('GET', '/repositories/:id/pull-requests', ({ user, params, query }) => {
      const repository = access.repository(user, params.id ?? '');
      const rows = filterPullRequests(platform, user, query, store.pullRequests.in(repository.id));
      return ok(pageOf(rows, query, (pr) => pullRequestOf(store, pr)));
    }),

    route('POST', '/repositories/:id/pull-requests', ({ user, params, body, actor }) => {
      const repository = access.repository(user, params.id ?? '');
      access.demandInProject(user, repository.project_id, 'pull_request.create');
      const input = parseBody(newPullRequest, body);
      return created(pullRequestOf(store, openPullRequest(platform, actor, repository, input)));
    }),
  ];
}
