import { deploymentOf } from '../data/present';
import { DEPLOYMENT_STATUSES } from '@vantor/contract';
import type { Platform } from '../domain/platform';
import { matchesText, newestFirst, pageOf } from '../http/query';
import { created, ok } from '../http/reply';
import { route, type Route } from '../http/router';

export function deploymentRoutes(platform: Platform): Route[] {
  const { store, access, deployments } = platform;

  return [
    route('GET', '/deployments', ({ user, query }) => {
      const visible = access.projectIdsOf(user.id);
      const projectId = query.text('project_id');
      const environmentId = query.text('environment_id');
      const repositoryId = query.text('repository_id');
      const statuses = query.list('status', DEPLOYMENT_STATUSES);
      const branch = query.text('branch');
      const q = query.text('q');
      const runs = newestFirst(
        store.deployments.filter((deployment) => {
          const by = store.users.get(deployment.triggered_by_id);
          return (
            visible.has(deployment.project_id) &&
            (!projectId || deployment.project_id === projectId) &&
            (!environmentId || deployment.environment_id === environmentId) &&
            (!repositoryId || deployment.repository_id === repositoryId) &&
            (!statuses || statuses.includes(deployment.status)) &&
            (!branch || deployment.branch === branch) &&
            matchesText(
              q,
              deployment.commit_message,
              deployment.commit_sha,
              deployment.branch,
              deployment.environment_name,
              by?.login,
              by?.name,
            )
          );
        }),
      );
      return ok(pageOf(runs, query, (deployment) => deploymentOf(store, deployment)));
    }),

    route('GET', '/deployments/:id', ({ user, params }) =>
      ok(deploymentOf(store, access.deployment(user, params.id ?? ''))),
    ),

    route('GET', '/deployments/:id/logs', ({ user, params }) => {
      const deployment = access.deployment(user, params.id ?? '');
      return ok(
        store.logLines.in(deployment.id).sort((a, b) => a.timestamp.localeCompare(b.timestamp)),
      );
    }),

    route('POST', '/deployments/:id/rollback', ({ user, params, actor }) => {
      const deployment = access.deployment(user, params.id ?? '');
      access.demandInProject(user, deployment.project_id, 'deployment.rollback');
      return created(deploymentOf(store, deployments.rollback(deployment, actor)));
    }),

    route('POST', '/deployments/:id/cancel', ({ user, params, actor }) => {
      const deployment = access.deployment(user, params.id ?? '');
      access.demandInProject(user, deployment.project_id, 'deployment.create');
      return ok(deploymentOf(store, deployments.cancel(deployment, actor)));
    }),
  ];
}
