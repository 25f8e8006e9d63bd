import { countLabel } from '../../../../core/format';
import type { GitStatus } from '../../../../core/git';

export const COMMIT_TYPES = [
  'feat',
  'fix',
  'refactor',
  'test',
  'docs',
  'chore',
  'perf',
  'build',
  'ci',
  'style',
] as const;

/** The summary length past which git tools start to cut the line. */
export const SUMMARY_GUIDE = 72;

// A conventional-commit type: letters, an optional "(scope)", an optional "!", then ":".
const LEADING_TYPE = /^[a-z]+(\([^)]*\))?!?:\s*/i;

/** The summary with its leading type, if any, replaced by `type`. */
export function withCommitType(summary: string, type: string): string {
  return `${type}: ${summary.replace(LEADING_TYPE, '')}`;
}

/** Why the commit cannot be made yet, or null when it can. */
export function commitBlockedReason(
  status: Pick<GitStatus, 'conflicted' | 'staged'>,
  amend: boolean,
  summary: string,
): string | null {
  const unresolved = status.conflicted.filter((conflict) => !conflict.resolved).length;
  if (unresolved > 0) {
    return `Resolve ${countLabel(unresolved, 'conflicted file')} before committing`;
  }
  if (status.staged.length === 0 && !amend) {
    return 'Stage at least one file, or switch on “Amend last commit”';
  }
  if (summary.trim() === '') return 'Write a summary line before committing';
  return null;
}

/** The commit message: the summary line, then the description after a blank line. */
export function commitMessage(summary: string, description: string): string {
  const body = description.trim();
  return body ? `${summary.trim()}\n\n${body}` : summary.trim();
}
