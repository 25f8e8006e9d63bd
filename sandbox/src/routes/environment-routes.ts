import { randomUUID } from 'node:crypto';
import { z } from 'zod';
import { deploymentOf, isDeploymentActive, targetOf } from '../data/present';
import {
  DEPLOYMENT_STRATEGIES,
  ENVIRONMENT_KINDS,
  TARGET_KINDS,
  type JsonValue,
} from '@vantor/contract';
import type { EnvironmentRow, TargetRow } from '../data/rows';
import type { Platform } from '../domain/platform';
import { ApiFailure } from '../http/api-failure';
import { matchesText, pageOf } from '../http/query';
import { created, ok } from '../http/reply';
import { parseBody } from '../http/request-body';
import { route, type Route, type SignedInContext } from '../http/router';

const RESERVED_SLUGS = ['api', 'www', 'proxy', 'admin', 'app', 'static'];

const url = z
  .string()
  .trim()
  .max(2048)
  .regex(/^https:\/\/[a-z0-9.-]+(:\d{1,5})?\/?$/i, 'must be an https address of a host')
  .nullable();

const environmentFields = {
  name: z.string().trim().min(1, 'A name is required.').max(60, 'Use 60 characters or fewer.'),
  kind: z.enum(ENVIRONMENT_KINDS),
  branch: z.string().trim().min(1, 'Pick a branch to track.').max(200),
  deployment_target_id: z.string().min(1).nullable(),
  url,
  auto_deploy: z.boolean(),
  protected: z.boolean(),
};

const newEnvironment = z.object({
  project_id: z.string().min(1),
  ...environmentFields,
  slug: z
    .string()
    .trim()
    .max(40, 'Use 40 characters or fewer.')
    .regex(
      /^[a-z0-9]+(?:-[a-z0-9]+)*$/,
      'Lowercase letters, digits and single hyphens only, no leading or trailing hyphen.',
    ),
  deployment_target_id: environmentFields.deployment_target_id.default(null),
  url: url.default(null),
  auto_deploy: z.boolean().default(false),
  protected: z.boolean().default(false),
});

const environmentChange = z.object(environmentFields).partial();

const deployRequest = z.object({
  branch: z.string().trim().min(1).max(200).optional(),
  commit_sha: z
    .string()
    .trim()
    .regex(/^[0-9a-f]{7,40}$/, 'must be a commit sha')
    .optional(),
});

/** Settings of the kinds whose values are secrets: stored apart when written, never shown. */
const WRITE_ONLY_SETTINGS = ['secret', 'token'];

const jsonValue: z.ZodType<JsonValue> = z.lazy(() =>
  z.union([
    z.string(),
    z.number(),
    z.boolean(),
    z.null(),
    z.array(jsonValue),
    z.record(z.string(), jsonValue),
  ]),
);

const targetFields = {
  name: z.string().trim().min(1, 'A name is required.').max(80),
  kind: z.enum(TARGET_KINDS),
  config: jsonValue,
  strategy: z.enum(DEPLOYMENT_STRATEGIES),
};
const newTarget = z.object({
  project_id: z.string().min(1),
  ...targetFields,
  config: jsonValue.default({}),
  strategy: targetFields.strategy.default('rolling'),
});
const targetChange = z.object(targetFields).partial();

const isSettings = (config: JsonValue): config is Record<string, JsonValue> =>
  typeof config === 'object' && config !== null && !Array.isArray(config);

function withoutSecrets(config: JsonValue): JsonValue {
  if (!isSettings(config)) return config;
  return Object.fromEntries(
    Object.entries(config).filter(([key]) => !WRITE_ONLY_SETTINGS.includes(key)),
  );
}

/** The write-only settings a config carries, as text. */
function secretsOf(config: JsonValue): Record<string, string> {
  if (!isSettings(config)) return {};
  return Object.fromEntries(
    Object.entries(config).flatMap(([key, value]) =>
      WRITE_ONLY_SETTINGS.includes(key) && typeof value === 'string' ? [[key, value]] : [],
    ),
  );
}

export function environmentRoutes(platform: Platform): Route[] {
  const { store, access, feed, deployments } = platform;

  const checkTarget = (projectId: string, targetId: string | null | undefined) => {
    if (!targetId) return;
    const target = store.targets.get(targetId);
    if (!target || target.project_id !== projectId) {
      throw ApiFailure.invalid(
        `The deployment target ${targetId} does not belong to this project.`,
      );
    }
  };

  const announce = (
    ctx: SignedInContext,
    environment: EnvironmentRow,
    title: string,
    subtitle: string | null,
  ) => {
    const project = store.projects.require(environment.project_id);
    feed.activity({
      organizationId: project.organization_id,
      projectId: project.id,
      kind: 'environment_updated',
      actorId: ctx.user.id,
      title,
      subtitle,
      targetType: 'environment',
      targetId: environment.id,
    });
  };

  return [
    route('GET', '/environments', ({ user, query }) => {
      const visible = access.projectIdsOf(user.id);
      const projectId = query.text('project_id');
      const kinds = query.list('kind', ENVIRONMENT_KINDS);
      const q = query.text('q');
      const environments = store.environments
        .filter((environment) => visible.has(environment.project_id))
        .filter((environment) => !projectId || environment.project_id === projectId)
        .filter((environment) => !kinds || kinds.includes(environment.kind))
        .filter((environment) =>
          matchesText(q, environment.name, environment.slug, environment.branch, environment.url),
        )
        .sort(
          (a, b) =>
            ENVIRONMENT_KINDS.indexOf(a.kind) - ENVIRONMENT_KINDS.indexOf(b.kind) ||
            a.name.localeCompare(b.name),
        );
      return ok(pageOf(environments, query));
    }),

    route('POST', '/environments', (ctx) => {
      const input = parseBody(newEnvironment, ctx.body);
      const project = access.project(ctx.user, input.project_id);
      access.demand(ctx.user, project.organization_id, 'environment.manage');
      if (RESERVED_SLUGS.includes(input.slug))
        throw ApiFailure.invalid(`"${input.slug}" is reserved by the platform.`);
      if (
        store.environments.in(project.id).some((environment) => environment.slug === input.slug)
      ) {
        throw ApiFailure.conflict('Another environment in this project already uses that slug.');
      }
      checkTarget(project.id, input.deployment_target_id);
      const now = platform.now().toISOString();
      const environment = store.environments.insert({
        id: randomUUID(),
        project_id: project.id,
        name: input.name,
        slug: input.slug,
        kind: input.kind,
        status: 'sleeping',
        branch: input.branch,
        commit_sha: null,
        url: input.url,
        deployment_target_id: input.deployment_target_id,
        auto_deploy: input.auto_deploy,
        protected: input.protected,
        last_deployed_at: null,
        created_at: now,
        updated_at: now,
      });
      announce(
        ctx,
        environment,
        `Created ${environment.name}`,
        `${environment.branch} → ${environment.url ?? 'no public URL'}`,
      );
      feed.audit(project.organization_id, ctx.actor, 'environment.create', {
        type: 'environment',
        id: environment.id,
      });
      return created(environment);
    }),

    route('GET', '/environments/:id', ({ user, params }) =>
      ok(access.environment(user, params.id ?? '')),
    ),

    route('PATCH', '/environments/:id', (ctx) => {
      const environment = access.environment(ctx.user, ctx.params.id ?? '');
      access.demandInProject(ctx.user, environment.project_id, 'environment.manage');
      const change = parseBody(environmentChange, ctx.body);
      checkTarget(environment.project_id, change.deployment_target_id);
      Object.assign(environment, change, { updated_at: platform.now().toISOString() });
      announce(
        ctx,
        environment,
        `Updated ${environment.name}`,
        environment.auto_deploy ? 'Auto-deploy on' : 'Auto-deploy off',
      );
      feed.audit(
        store.projects.require(environment.project_id).organization_id,
        ctx.actor,
        'environment.update',
        { type: 'environment', id: environment.id },
      );
      return ok(environment);
    }),

    route('DELETE', '/environments/:id', (ctx) => {
      const environment = access.environment(ctx.user, ctx.params.id ?? '');
      access.demandInProject(ctx.user, environment.project_id, 'environment.manage');
      if (store.deployments.in(environment.id).some(isDeploymentActive)) {
        throw ApiFailure.conflict(
          `A deployment to ${environment.name} is running; cancel it before destroying the environment.`,
        );
      }
      store.environments.delete(environment.id);
      environment.status = 'destroyed';
      announce(ctx, environment, `Destroyed ${environment.name}`, null);
      feed.audit(
        store.projects.require(environment.project_id).organization_id,
        ctx.actor,
        'environment.delete',
        { type: 'environment', id: environment.id },
      );
      return ok(environment);
    }),

    route('POST', '/environments/:id/deploy', ({ user, params, body, actor }) => {
      const environment = access.environment(user, params.id ?? '');
      access.demandInProject(user, environment.project_id, 'deployment.create');
      const input = parseBody(deployRequest, body);
      const deployment = deployments.start({
        environment,
        branch: input.branch,
        commitSha: input.commit_sha,
        actor,
      });
      return created(deploymentOf(store, deployment));
    }),

    route('GET', '/deployment-targets', ({ user, query }) => {
      const visible = access.projectIdsOf(user.id);
      const projectId = query.text('project_id');
      const targets = store.targets
        .filter(
          (target) =>
            visible.has(target.project_id) && (!projectId || target.project_id === projectId),
        )
        .sort((a, b) => a.name.localeCompare(b.name));
      return ok(pageOf(targets, query, targetOf));
    }),

    route('POST', '/deployment-targets', ({ user, body, actor }) => {
      const input = parseBody(newTarget, body);
      const project = access.project(user, input.project_id);
      access.demand(user, project.organization_id, 'environment.manage');
      const target: TargetRow = store.targets.insert({
        id: randomUUID(),
        project_id: project.id,
        name: input.name,
        kind: input.kind,
        config: withoutSecrets(input.config),
        write_only: secretsOf(input.config),
        strategy: input.strategy,
        created_at: platform.now().toISOString(),
      });
      feed.audit(project.organization_id, actor, 'environment.target.create', {
        type: 'deployment_target',
        id: target.id,
      });
      return created(targetOf(target));
    }),

    route('GET', '/deployment-targets/:id', ({ user, params }) =>
      ok(targetOf(access.target(user, params.id ?? ''))),
    ),

    route('PATCH', '/deployment-targets/:id', ({ user, params, body, actor }) => {
      const target = access.target(user, params.id ?? '');
      access.demandInProject(user, target.project_id, 'environment.manage');
      const change = parseBody(targetChange, body);
      if (change.name !== undefined) target.name = change.name;
      if (change.kind !== undefined) target.kind = change.kind;
      if (change.strategy !== undefined) target.strategy = change.strategy;
      if (change.config !== undefined) {
        target.config = withoutSecrets(change.config);
        // A secret the update leaves out stays as stored: clients never see it to send it back.
        target.write_only = { ...target.write_only, ...secretsOf(change.config) };
      }
      feed.audit(
        store.projects.require(target.project_id).organization_id,
        actor,
        'environment.target.update',
        { type: 'deployment_target', id: target.id },
      );
      return ok(targetOf(target));
    }),
  ];
}
