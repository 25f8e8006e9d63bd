import type { Deployment } from '@vantor/contract';
import { startMsOf } from '../../shared/delivery/deployment-timing';

type Run = Pick<
  Deployment,
  'id' | 'status' | 'commit_sha' | 'previous_commit_sha' | 'started_at' | 'created_at'
>;

/**
 * The earlier successful run a rollback most likely returns to: the one that deployed the commit
 * live before the shown run, else the latest earlier successful one; null when there is none.
 */
export function rollbackTarget<T extends Run>(shown: Run, history: readonly T[]): T | null {
  const shownStart = startMsOf(shown);
  if (shownStart === null) return null;
  const earlier: { run: T; start: number }[] = [];
  for (const run of history) {
    const start = startMsOf(run);
    if (run.id !== shown.id && run.status === 'active' && start !== null && start < shownStart) {
      earlier.push({ run, start });
    }
  }
  const previous = shown.previous_commit_sha;
  const sameCommit = previous ? earlier.find(({ run }) => run.commit_sha === previous) : undefined;
  if (sameCommit) return sameCommit.run;
  const latest = earlier.reduce<(typeof earlier)[number] | null>(
    (best, candidate) => (best === null || candidate.start > best.start ? candidate : best),
    null,
  );
  return latest?.run ?? null;
}

/** What the rollback dialog can say about where the environment goes. */
export interface RollbackDestination {
  /** The short sha, or null when neither a target run nor the previous commit is known. */
  readonly sha: string | null;
  readonly branch: string;
}

export function rollbackDestination(
  shown: Pick<Deployment, 'branch' | 'previous_commit_sha'>,
  target: Pick<Deployment, 'short_sha' | 'branch'> | null,
): RollbackDestination {
  const sha = target?.short_sha || shown.previous_commit_sha?.slice(0, 7) || null;
  return { sha, branch: target?.branch ?? shown.branch };
}
