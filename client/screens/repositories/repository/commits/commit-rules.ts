import type { Commit } from '@vantor/contract';

const timeOf = (value: string): number => {
  const time = Date.parse(value);
  return Number.isNaN(time) ? Number.NEGATIVE_INFINITY : time;
};

/** Newest authored first. */
export function newestFirst(commits: readonly Commit[]): Commit[] {
  return [...commits].sort((a, b) => timeOf(b.authored_at) - timeOf(a.authored_at));
}

/** Commits whose message or author holds the text, or whose sha begins with it. */
export function matchCommits(commits: readonly Commit[], search: string): Commit[] {
  const needle = search.trim().toLowerCase();
  if (needle === '') return [...commits];
  return commits.filter(
    (commit) =>
      (commit.message ?? '').toLowerCase().includes(needle) ||
      (commit.author_name ?? '').toLowerCase().includes(needle) ||
      (commit.sha ?? '').toLowerCase().startsWith(needle),
  );
}

/** The short sha the server gives, else the first seven characters of the full one. */
export function shortShaOf(commit: Pick<Commit, 'sha' | 'short_sha'>): string {
  return commit.short_sha || (commit.sha ?? '').slice(0, 7);
}

export interface Contributor {
  readonly key: string;
  readonly name: string;
  readonly avatarUrl: string;
  readonly commits: number;
  readonly additions: number;
  readonly deletions: number;
  readonly lastAuthoredAt: string;
}

/** Commits grouped by author login (else name), most commits first. */
export function contributorsOf(commits: readonly Commit[]): Contributor[] {
  const groups = new Map<string, Contributor>();
  for (const commit of commits) {
    const key = commit.author_login || commit.author_name;
    const seen = groups.get(key);
    groups.set(
      key,
      seen
        ? {
            ...seen,
            commits: seen.commits + 1,
            additions: seen.additions + count(commit.additions),
            deletions: seen.deletions + count(commit.deletions),
            lastAuthoredAt:
              timeOf(commit.authored_at) > timeOf(seen.lastAuthoredAt)
                ? commit.authored_at
                : seen.lastAuthoredAt,
          }
        : {
            key,
            name: commit.author_name || commit.author_login,
            avatarUrl: commit.author_avatar_url,
            commits: 1,
            additions: count(commit.additions),
            deletions: count(commit.deletions),
            lastAuthoredAt: commit.authored_at,
          },
    );
  }
  // Map order is first-seen order, and the sort is stable: equal counts keep it.
  return [...groups.values()].sort((a, b) => b.commits - a.commits);
}

const count = (n: number): number => (Number.isFinite(n) ? n : 0);
