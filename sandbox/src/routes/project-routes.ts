import { randomUUID } from 'node:crypto';
import { z } from 'zod';
import type { Platform } from '../domain/platform';
import { ApiFailure } from '../http/api-failure';
import { matchesText, pageOf } from '../http/query';
import { created, ok } from '../http/reply';
import { parseBody } from '../http/request-body';
import { route, type Route } from '../http/router';

const SLUG = /^[a-z0-9]+(?:-[a-z0-9]+)*$/;
const slug = z
  .string()
  .trim()
  .max(48)
  .regex(SLUG, 'must be lower-case letters and digits in hyphen-separated groups');
const name = z.string().trim().min(1, 'must not be empty').max(80);

const newProject = z.object({
  organization_id: z.string().min(1),
  name,
  slug,
  description: z.string().max(2000).default(''),
});

const projectChange = z.object({
  name: name.optional(),
  slug: slug.optional(),
  description: z.string().max(2000).optional(),
});

export function projectRoutes(platform: Platform): Route[] {
  const { store, access, feed } = platform;

  const slugTaken = (organizationId: string, value: string, except?: string) =>
    store.projects
      .in(organizationId)
      .some((project) => project.slug === value && project.id !== except);

  return [
    route('GET', '/projects', ({ user, query }) => {
      const visible = access.projectIdsOf(user.id);
      const organizationId = query.text('organization_id');
      const q = query.text('q');
      const projects = store.projects
        .filter((project) => visible.has(project.id))
        .filter((project) => !organizationId || project.organization_id === organizationId)
        .filter((project) => matchesText(q, project.name, project.slug, project.description))
        .sort((a, b) => a.name.localeCompare(b.name));
      return ok(pageOf(projects, query));
    }),

    route('POST', '/projects', ({ user, body, actor }) => {
      const input = parseBody(newProject, body);
      const organization = access.organization(user, input.organization_id);
      access.demand(user, organization.id, 'organization.manage');
      if (slugTaken(organization.id, input.slug)) {
        throw ApiFailure.conflict(
          `${organization.name} already has a project with the slug ${input.slug}.`,
        );
      }
      const now = platform.now().toISOString();
      const project = store.projects.insert({
        id: randomUUID(),
        organization_id: organization.id,
        name: input.name,
        slug: input.slug,
        description: input.description,
        created_at: now,
        updated_at: now,
      });
      feed.audit(organization.id, actor, 'organization.project.create', {
        type: 'project',
        id: project.id,
      });
      return created(project);
    }),

    route('GET', '/projects/:id', ({ user, params }) => ok(access.project(user, params.id ?? ''))),

    route('PATCH', '/projects/:id', ({ user, params, body }) => {
      const project = access.project(user, params.id ?? '');
      access.demand(user, project.organization_id, 'organization.manage');
      const change = parseBody(projectChange, body);
      if (
        change.slug !== undefined &&
        slugTaken(project.organization_id, change.slug, project.id)
      ) {
        throw ApiFailure.conflict(`Another project already uses the slug ${change.slug}.`);
      }
      Object.assign(project, change, { updated_at: platform.now().toISOString() });
      return ok(project);
    }),

    // A project is removed only once it is empty, so that nothing is lost along with it.
    route('DELETE', '/projects/:id', ({ user, params, actor }) => {
      const project = access.project(user, params.id ?? '');
      access.demand(user, project.organization_id, 'organization.manage');
      const repositories = store.repositories.in(project.id).length;
      const environments = store.environments.in(project.id).length;
      if (repositories > 0 || environments > 0) {
        throw ApiFailure.conflict(
          `${project.name} still has ${repositories} repositories and ${environments} environments; remove them first.`,
        );
      }
      for (const target of store.targets.in(project.id)) store.targets.delete(target.id);
      store.projects.delete(project.id);
      feed.audit(project.organization_id, actor, 'organization.project.delete', {
        type: 'project',
        id: project.id,
      });
      return ok(project);
    }),
  ];
}
