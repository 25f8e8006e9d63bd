import type { Deployment, Environment } from '@vantor/contract';
import { EnvironmentKind } from '../../../core/vocabulary';
import { isInProgress } from '../../shared/delivery/deployment-timing';

/** Environments whose name, slug, branch or address holds the trimmed text, ignoring case. */
export function filterEnvironments(
  environments: readonly Environment[],
  filter: string,
): readonly Environment[] {
  const wanted = filter.trim().toLowerCase();
  if (wanted === '') return environments;
  return environments.filter((environment) =>
    [environment.name, environment.slug, environment.branch, environment.url].some(
      (text) => typeof text === 'string' && text.toLowerCase().includes(wanted),
    ),
  );
}

export interface KindSection {
  readonly kind: EnvironmentKind;
  readonly environments: readonly Environment[];
}

/** One section per kind in the kinds' order, leaving out empty kinds and unknown ones. */
export function sectionsByKind(environments: readonly Environment[]): readonly KindSection[] {
  return EnvironmentKind.values
    .map((kind) => ({
      kind,
      environments: environments.filter((environment) => environment.kind === kind),
    }))
    .filter((section) => section.environments.length > 0);
}

const createdTime = (deployment: Deployment) => {
  const time = Date.parse(deployment.created_at);
  return Number.isNaN(time) ? -Infinity : time;
};

/** Each environment's runs, newest created first: the first is its last deployment. */
export function deploymentsByEnvironment(
  deployments: readonly Deployment[],
): ReadonlyMap<string, readonly Deployment[]> {
  const sorted = [...deployments].sort((a, b) => createdTime(b) - createdTime(a));
  const groups = new Map<string, Deployment[]>();
  for (const deployment of sorted) {
    const group = groups.get(deployment.environment_id);
    if (group) group.push(deployment);
    else groups.set(deployment.environment_id, [deployment]);
  }
  return groups;
}

/** What the card and the dialog need to know of an environment's runs. */
export interface EnvironmentRuns {
  readonly all: readonly Deployment[];
  readonly last: Deployment | null;
  readonly deployRunning: boolean;
  /** The last run, when it knows a commit to return to. */
  readonly rollbackCandidate: Deployment | null;
}

export function runsOf(deployments: readonly Deployment[] | undefined): EnvironmentRuns {
  const all = deployments ?? [];
  const last = all[0] ?? null;
  return {
    all,
    last,
    deployRunning: last !== null && isInProgress(last.status),
    rollbackCandidate: last?.previous_commit_sha ? last : null,
  };
}

export function deployBlocker(environment: Environment, runs: EnvironmentRuns): string | null {
  if (runs.deployRunning) return 'A deployment is already running for this environment.';
  if (environment.status === 'destroyed') return 'This environment has been destroyed.';
  return null;
}

export function rollbackBlocker(runs: EnvironmentRuns): string | null {
  return runs.rollbackCandidate ? null : 'No previous release to roll back to.';
}

export function rollbackHint(runs: EnvironmentRuns): string | undefined {
  const sha = runs.rollbackCandidate?.previous_commit_sha;
  return sha ? `Roll back to ${sha.slice(0, 7)}` : undefined;
}

/** An address as shown: without its web scheme and one trailing slash. */
export function urlText(url: string): string {
  return url.replace(/^https?:\/\//i, '').replace(/\/$/, '');
}

/** A text cut to n characters, the last of them an ellipsis. */
export function cutText(text: string, max: number): string {
  const characters = Array.from(text);
  return characters.length <= max ? text : `${characters.slice(0, max - 1).join('')}…`;
}
