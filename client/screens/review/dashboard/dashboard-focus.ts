import type { Branch, Environment, PullRequest } from '@vantor/contract';
import { timeOf } from './day-windows';

export const BRANCH_ROWS = 6;

/** The pull request whose checks the side panel follows: the one on my branch, else my latest. */
export function focusPullRequest(
  mine: readonly PullRequest[],
  branch: string | null,
): PullRequest | null {
  const onBranch = branch === null ? undefined : mine.find((pr) => pr.source_branch === branch);
  if (onBranch) return onBranch;
  let latest: PullRequest | null = null;
  for (const pr of mine) {
    if (latest === null || (timeOf(pr.updated_at) ?? 0) > (timeOf(latest.updated_at) ?? 0)) {
      latest = pr;
    }
  }
  return latest;
}

/** The current branch first, then the most recently committed to. */
export function orderBranches(branches: readonly Branch[], current: string | null): Branch[] {
  return [...branches]
    .sort(
      (a, b) =>
        Number(b.name === current) - Number(a.name === current) ||
        (timeOf(b.last_commit_at) ?? 0) - (timeOf(a.last_commit_at) ?? 0),
    )
    .slice(0, BRANCH_ROWS);
}

export function branchEnvironment(
  branch: Branch,
  environments: readonly Environment[],
): Environment | undefined {
  return environments.find(
    (environment) =>
      (branch.environment_id !== null && environment.id === branch.environment_id) ||
      environment.branch === branch.name,
  );
}

/** "Good morning, Ada": by the local hour, with the first word of the name or the login. */
export function greeting(now: number, name: string | null | undefined, login: string): string {
  const hour = new Date(now).getHours();
  const part =
    hour < 5
      ? 'Good night'
      : hour < 12
        ? 'Good morning'
        : hour < 18
          ? 'Good afternoon'
          : 'Good evening';
  const first = (name ?? '').trim().split(/\s+/)[0];
  return `${part}, ${first || login}`;
}
