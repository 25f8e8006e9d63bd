/**
 * Keys of the local git queries. The working-copy path comes second, so that one
 * invalidation of ["git", path] refreshes everything read from that working copy.
 */
export const gitKeys = {
  all: ['git'] as const,
  workingCopy: (path: string) => ['git', path] as const,
  status: (path: string) => ['git', path, 'status'] as const,
  /** A null branch is the current HEAD. */
  log: (path: string, branch: string | null, limit: number) =>
    ['git', path, 'log', branch ?? 'HEAD', limit] as const,
  commit: (path: string, sha: string) => ['git', path, 'commit', sha] as const,
  /** A null sha reads the index (staged) or the working tree; a sha reads that commit. */
  fileDiff: (path: string, file: string, staged: boolean, sha: string | null) =>
    ['git', path, 'diff', file, staged ? 'staged' : 'worktree', sha] as const,
};
