import type { Deployment, Environment, PullRequest, ReviewRequest } from '@vantor/contract';
import { reviewersOf } from '../../shared/pull-requests/pull-request-parts';
import { dayWindows, timeOf } from './day-windows';

/** The request a pull request makes of this login, if any. */
export function myReviewRequest(
  pullRequest: PullRequest,
  login: string,
): ReviewRequest | undefined {
  return reviewersOf(pullRequest).find((request) => request.user?.login === login);
}

/** Asked of me, not answered, and still pending or only commented on. */
export function isWaitingOnMe(pullRequest: PullRequest, login: string): boolean {
  const request = myReviewRequest(pullRequest, login);
  if (!request || request.responded_at) return false;
  return request.state === 'pending' || request.state === 'commented';
}

/** When a deployment began: its start, else when it was created. */
export function deploymentStart(deployment: Deployment): number | null {
  return timeOf(deployment.started_at) ?? timeOf(deployment.created_at);
}

const atOrBefore = (time: number | null, instant: number) => time !== null && time <= instant;

export function openPullRequestSeries(pullRequests: readonly PullRequest[], now: number) {
  return dayWindows(now).map(
    ({ end }) =>
      pullRequests.filter(
        (pr) =>
          atOrBefore(timeOf(pr.created_at), end) &&
          !atOrBefore(timeOf(pr.merged_at), end) &&
          !atOrBefore(timeOf(pr.closed_at), end),
      ).length,
  );
}

export function reviewsWaitingSeries(
  pullRequests: readonly PullRequest[],
  login: string,
  now: number,
) {
  const requests = pullRequests.flatMap((pr) => {
    const request = myReviewRequest(pr, login);
    return request ? [request] : [];
  });
  return dayWindows(now).map(
    ({ end }) =>
      requests.filter((request) => {
        const responded = timeOf(request.responded_at);
        return (
          atOrBefore(timeOf(request.requested_at), end) && (responded === null || responded > end)
        );
      }).length,
  );
}

export function deploymentSeries(deployments: readonly Deployment[], now: number) {
  return dayWindows(now).map(({ start, end }) => deploymentsWithin(deployments, start, end).length);
}

export function deploymentsWithin(deployments: readonly Deployment[], start: number, end: number) {
  return deployments.filter((deployment) => {
    const began = deploymentStart(deployment);
    return began !== null && began >= start && began <= end;
  });
}

/**
 * Today counts what is active now; an earlier day counts environments whose latest run by then
 * did not fail or get cancelled, and those not deployed by then.
 */
export function healthyEnvironmentSeries(
  environments: readonly Environment[],
  deployments: readonly Deployment[],
  now: number,
) {
  const windows = dayWindows(now);
  return windows.map(({ end }, i) => {
    const today = i === windows.length - 1;
    const instant = Math.min(end, now);
    return environments.filter((environment) => {
      if (!atOrBefore(timeOf(environment.created_at), instant)) return false;
      if (today) return environment.status === 'active';
      const latest = latestDeploymentBy(deployments, environment.id, instant);
      return !latest || (latest.status !== 'failed' && latest.status !== 'cancelled');
    }).length;
  });
}

function latestDeploymentBy(
  deployments: readonly Deployment[],
  environmentId: string,
  instant: number,
): Deployment | undefined {
  let latest: Deployment | undefined;
  let latestStart = -Infinity;
  for (const deployment of deployments) {
    if (deployment.environment_id !== environmentId) continue;
    const began = deploymentStart(deployment);
    if (began === null || began > instant || began <= latestStart) continue;
    latest = deployment;
    latestStart = began;
  }
  return latest;
}
