/** Why a new branch name cannot be used, or null when it can; the name is taken trimmed. */
export function branchNameProblem(name: string, existing: readonly string[]): string | null {
  const trimmed = name.trim();
  if (trimmed === '') return null;
  if (existing.includes(trimmed)) return 'That branch already exists.';
  if (/\s/.test(trimmed) || trimmed.startsWith('/') || trimmed.endsWith('/'))
    return 'Branch names cannot contain spaces or start and end with a slash.';
  return null;
}

/** Where a new branch starts: the workspace branch, the default branch, the first, else "main". */
export function initialBranchSource(
  workspaceBranch: string | null,
  defaultBranch: string | null | undefined,
  names: readonly string[],
): string {
  return workspaceBranch || defaultBranch || names[0] || 'main';
}

/** The pull request's first target and source: the default branch, and the branch worked on. */
export function initialPullRequestBranches(
  workspaceBranch: string | null,
  defaultBranch: string | null | undefined,
  names: readonly string[],
): { source: string; target: string } {
  const target = defaultBranch || 'main';
  const source = workspaceBranch || names.find((name) => name !== target) || '';
  return { source, target };
}
