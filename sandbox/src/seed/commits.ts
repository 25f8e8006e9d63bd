import type { Rng } from '../data/prng';
import { displayName } from '../data/present';
import type { User } from '../data/records';
import type { CommitRow } from '../data/rows';
import { COMMIT_BODIES, COMMIT_MESSAGES } from './vocabulary';

/** A commit without parents yet; they are linked once the history is put in order. */
export function makeCommit(
  rng: Rng,
  repositoryId: string,
  author: User,
  authoredAt: string,
  subject = rng.pick(COMMIT_MESSAGES),
): CommitRow {
  const sha = rng.hex(40);
  const body = rng.pick(COMMIT_BODIES);
  return {
    id: rng.uuid(),
    repository_id: repositoryId,
    sha,
    short_sha: sha.slice(0, 7),
    message: body ? `${subject}\n\n${body}` : subject,
    author_name: displayName(author),
    author_login: author.login,
    author_avatar_url: author.avatar_url,
    authored_at: authoredAt,
    additions: rng.int(1, 180),
    deletions: rng.int(0, 90),
    files_changed: rng.int(1, 9),
    parents: [],
  };
}

/** Orders commits oldest first and links each to the one before it. */
export function linkHistory(commits: CommitRow[]): CommitRow[] {
  const ordered = [...commits].sort((a, b) => a.authored_at.localeCompare(b.authored_at));
  ordered.forEach((commit, index) => {
    const previous = ordered[index - 1];
    if (previous && commit.parents.length === 0) commit.parents = [previous.sha];
  });
  return ordered;
}

/** The newest commit of an ordered history authored at or before a time. */
export function commitAt(ordered: CommitRow[], time: string): CommitRow | undefined {
  let found: CommitRow | undefined;
  for (const commit of ordered) {
    if (commit.authored_at > time) break;
    found = commit;
  }
  return found;
}
