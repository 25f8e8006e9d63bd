import { commitSubject, type Branch, type Commit, type Repository } from '@vantor/contract';

export interface Comparison {
  readonly commits: number;
  readonly filesChanged: number;
  readonly additions: number;
  readonly deletions: number;
  /** The subject of the newest commit taken, or null when none is taken. */
  readonly headMessage: string | null;
}

const count = (n: unknown) => (typeof n === 'number' && Number.isFinite(n) ? n : 0);

/**
 * What the source branch would bring: its newest commits, as many as it is ahead (the commit
 * list holds at most the first 100, newest first).
 */
export function compareBranches(
  branches: readonly Branch[],
  commits: readonly Commit[],
  source: string,
): Comparison {
  const ahead = Math.max(0, count(branches.find((branch) => branch.name === source)?.ahead));
  const taken = commits.slice(0, ahead);
  const head = taken[0];
  return {
    commits: taken.length,
    filesChanged: taken.reduce((sum, commit) => sum + count(commit.files_changed), 0),
    additions: taken.reduce((sum, commit) => sum + count(commit.additions), 0),
    deletions: taken.reduce((sum, commit) => sum + count(commit.deletions), 0),
    headMessage: head ? commitSubject(head.message).trim() : null,
  };
}

/** The repository chosen for the user: the only one there is. */
export function defaultRepositoryId(repositories: readonly Repository[]): string | null {
  return repositories.length === 1 ? (repositories[0]?.id ?? null) : null;
}

/** The default target and the first branch ahead of it, once the branches are known. */
export function defaultBranches(
  repository: Pick<Repository, 'default_branch'> | undefined,
  branches: readonly Branch[],
): { source: string | null; target: string | null } {
  const target = repository?.default_branch || null;
  const source =
    branches.find((branch) => count(branch.ahead) > 0 && branch.name !== target)?.name ?? null;
  return { source, target };
}

export interface DraftChoice {
  readonly repositoryId: string | null;
  readonly source: string | null;
  readonly target: string | null;
  readonly title: string;
  /** The comparison, once the branches and commits are loaded. */
  readonly comparison: Comparison | null;
}

export interface DraftProblems {
  readonly repository: string | null;
  readonly branches: string | null;
  readonly title: string | null;
  /** The branches message shows before any attempt to submit. */
  readonly branchesAtOnce: boolean;
}

export function validateDraft({
  repositoryId,
  source,
  target,
  title,
  comparison,
}: DraftChoice): DraftProblems {
  let branches: string | null = null;
  let branchesAtOnce = false;
  if (source !== null && source === target) {
    branches = 'The source and target branch must be different.';
    branchesAtOnce = true;
  } else if (source !== null && target !== null && comparison?.commits === 0) {
    branches = `${source} has no commits that are missing from ${target}.`;
    branchesAtOnce = true;
  } else if (source === null || target === null) {
    branches = 'Choose both a source and a target branch.';
  }
  return {
    repository: repositoryId === null ? 'Choose the repository the branch lives in.' : null,
    branches,
    title: title.trim() === '' ? 'A title is required.' : null,
    branchesAtOnce,
  };
}

export function isDraftValid(problems: DraftProblems): boolean {
  return problems.repository === null && problems.branches === null && problems.title === null;
}
