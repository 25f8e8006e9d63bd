import { activityOf, pullRequestOf, reviewOf, rollupChecks } from '../../sandbox/src/data/present';
import type { PlatformEvent } from '../../sandbox/src/domain/events';
import type { Platform } from '../../sandbox/src/domain/platform';

/** The project the client opens on a first start. */
const PROJECT_SLUG = 'orbisco';

type Build = (index: number) => Pick<PlatformEvent, 'event' | 'payload'>;

function pick<T>(items: T[], index: number, what: string): T {
  if (items.length === 0) throw new Error(`the sandbox has no ${what} to send events about`);
  return items[index % items.length]!;
}

/**
 * Realtime events of every kind that invalidates cached data, made from the sandbox's own
 * records of the project the client shows, and addressed to the signed-in user so that they
 * arrive whatever the screen subscribed to. Notifications are left out: each would also raise
 * a toast, which is not what this load is about.
 */
export function realtimeEvents(platform: Platform, userId: string) {
  const { store } = platform;
  const project = store.projects.find((row) => row.slug === PROJECT_SLUG);
  if (!project) throw new Error(`the sandbox has no project ${PROJECT_SLUG}`);
  const pullRequests = store.repositories
    .in(project.id)
    .flatMap((repository) => store.pullRequests.in(repository.id));
  const reviews = pullRequests.flatMap((pr) => store.reviews.in(pr.id));
  const checked = pullRequests.filter((pr) => store.checks.in(pr.id).length > 0);
  const deployments = store.environments
    .in(project.id)
    .flatMap((environment) => store.deployments.in(environment.id));
  const logLines = deployments.flatMap((deployment) =>
    store.logLines.in(deployment.id).slice(0, 3),
  );
  const activities = store.activities.in(project.organization_id);

  const kinds: Build[] = [
    (i) => ({
      event: 'pull_request.updated',
      payload: pullRequestOf(store, pick(pullRequests, i, 'pull request')),
    }),
    (i) => ({ event: 'review.updated', payload: reviewOf(store, pick(reviews, i, 'review')) }),
    (i) => {
      const pr = pick(checked, i, 'pull request with checks');
      const checks = store.checks.in(pr.id);
      return {
        event: 'ci.completed',
        payload: {
          pull_request_id: pr.id,
          status: rollupChecks(checks).status,
          checks: checks.map((check) => ({ ...check })),
        },
      };
    },
    (i) => {
      const deployment = pick(deployments, i, 'deployment');
      return {
        event: 'deployment.progress',
        payload: {
          deployment_id: deployment.id,
          environment_id: deployment.environment_id,
          status: deployment.status,
          progress: 50,
          step: null,
        },
      };
    },
    (i) => ({ event: 'deployment.log', payload: { ...pick(logLines, i, 'log line') } }),
    (i) => ({
      event: 'activity.created',
      payload: activityOf(store, pick(activities, i, 'activity')),
    }),
  ];

  let sent = 0;
  return {
    kinds: kinds.length,
    /** Publishes the next event, cycling through the kinds and through the records. */
    publishNext(): void {
      const build = kinds[sent % kinds.length]!;
      const { event, payload } = build(Math.floor(sent / kinds.length));
      platform.events.publish({ event, payload, ts: new Date().toISOString(), topics: [], userId });
      sent += 1;
    },
  };
}
