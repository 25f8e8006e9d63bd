import { displayName } from '../data/present';
import { SEARCH_KINDS, type SearchKind } from '@vantor/contract';
import { type SearchHit } from '../data/records';
import type { Platform } from '../domain/platform';
import { ApiFailure } from '../http/api-failure';
import { ok } from '../http/reply';
import { route, type Route } from '../http/router';

const HITS_PER_KIND = 8;

export function searchRoutes(platform: Platform): Route[] {
  const { store, access } = platform;

  return [
    route('GET', '/search', ({ user, query }) => {
      const q = query.text('q');
      if (!q) throw ApiFailure.badRequest('q is required: the text to search for.');
      const kinds = query.list('kind', SEARCH_KINDS) ?? [...SEARCH_KINDS];
      const needle = q.toLowerCase();
      const has = (...texts: (string | null | undefined)[]) =>
        texts.some((text) => text?.toLowerCase().includes(needle));
      const projects = access.projectIdsOf(user.id);
      const organizations = access.organizationIdsOf(user.id);
      const repositories = store.repositories.filter((repository) =>
        projects.has(repository.project_id),
      );
      const repositoryIds = new Set(repositories.map((repository) => repository.id));
      const pullRequests = store.pullRequests.filter((pr) => projects.has(pr.project_id));

      const finders: Record<SearchKind, () => SearchHit[]> = {
        repository: () =>
          repositories
            .filter((repository) =>
              has(repository.name, repository.full_name, repository.description),
            )
            .map((repository) => ({
              kind: 'repository',
              id: repository.id,
              title: repository.full_name,
              subtitle: repository.description,
              link: `/repositories/${repository.id}`,
            })),
        file: () =>
          pullRequests.flatMap((pr) =>
            store.files
              .in(pr.id)
              .filter((file) => has(file.path))
              .map((file) => ({
                kind: 'file' as const,
                id: file.id,
                title: file.path,
                subtitle: `#${pr.number} ${pr.title}`,
                link: `/pull-requests/${pr.id}?tab=files`,
              })),
          ),
        commit: () =>
          repositories.flatMap((repository) =>
            store.commits
              .in(repository.id)
              .filter((commit) => has(commit.message, commit.sha))
              .map((commit) => ({
                kind: 'commit' as const,
                id: commit.id,
                title: commit.message.split('\n')[0] ?? commit.short_sha,
                subtitle: `${commit.short_sha} · ${repository.name}`,
                link: `/repositories/${repository.id}`,
              })),
          ),
        pull_request: () =>
          pullRequests
            .filter((pr) => has(pr.title, pr.source_branch, `#${pr.number}`))
            .sort((a, b) => b.created_at.localeCompare(a.created_at))
            .map((pr) => ({
              kind: 'pull_request',
              id: pr.id,
              title: `#${pr.number} ${pr.title}`,
              subtitle: `${pr.source_branch} → ${pr.target_branch}`,
              link: `/pull-requests/${pr.id}`,
            })),
        issue: () =>
          store.issues
            .filter(
              (issue) =>
                repositoryIds.has(issue.repository_id) && has(issue.title, `#${issue.number}`),
            )
            .map((issue) => ({
              kind: 'issue',
              id: issue.id,
              title: `#${issue.number} ${issue.title}`,
              subtitle: issue.state,
              link: `/issues?issue=${issue.id}`,
            })),
        user: () =>
          store.users
            .filter(
              (person) =>
                [...organizations].some((id) => access.roleIn(person.id, id)) &&
                has(person.login, person.name),
            )
            .map((person) => ({
              kind: 'user',
              id: person.id,
              title: displayName(person),
              subtitle: `@${person.login}`,
              link: '/settings/organization',
            })),
        deployment: () =>
          store.deployments
            .filter(
              (deployment) =>
                projects.has(deployment.project_id) &&
                has(deployment.commit_message, deployment.short_sha, deployment.environment_name),
            )
            .sort((a, b) => b.created_at.localeCompare(a.created_at))
            .map((deployment) => ({
              kind: 'deployment',
              id: deployment.id,
              title: `${deployment.branch} → ${deployment.environment_name}`,
              subtitle: `${deployment.short_sha} · ${deployment.status}`,
              link: `/deployments/${deployment.id}`,
            })),
        environment: () =>
          store.environments
            .filter(
              (environment) =>
                projects.has(environment.project_id) &&
                has(environment.name, environment.slug, environment.url),
            )
            .map((environment) => ({
              kind: 'environment',
              id: environment.id,
              title: environment.name,
              subtitle: environment.url ?? environment.branch,
              link: `/environments?environment=${environment.id}`,
            })),
      };
      return ok({ hits: kinds.flatMap((kind) => finders[kind]().slice(0, HITS_PER_KIND)) });
    }),
  ];
}
