import { z } from 'zod';
import { booleanSchema, list, oneOf, record, textSchema } from '@vantor/contract';
import { ConflictKind, GitChangeStatus, GitOperation } from './git-vocabulary';

// Results of the host's git commands. Unlike REST answers they are validated: a member the
// host leaves out takes its default, anything malformed rejects the whole answer.

const countSchema = z.int().nonnegative();
const count = () => countSchema.default(0);
const optionalText = () => textSchema.nullable().default(null);

export const gitFileChangeSchema = record({
  path: textSchema,
  /** The old path of a rename or copy. */
  previous_path: optionalText(),
  status: oneOf(GitChangeStatus.values),
  additions: count(),
  deletions: count(),
  binary: booleanSchema.default(false),
});
export type GitFileChange = z.output<typeof gitFileChangeSchema>;

export const gitConflictSchema = record({
  path: textSchema,
  kind: oneOf(ConflictKind.values),
  /** Conflict regions still in the file. */
  markers: count(),
  resolved: booleanSchema.default(false),
});
export type GitConflict = z.output<typeof gitConflictSchema>;

export const gitStatusSchema = record({
  /** Top folder of the working copy. */
  repository_path: textSchema,
  /** The current branch, or a description of the detached head. */
  branch: textSchema,
  head_sha: optionalText(),
  /** The tracking branch, such as origin/main. */
  upstream: optionalText(),
  ahead: count(),
  behind: count(),
  staged: list(gitFileChangeSchema).default([]),
  /** Tracked files changed in the working tree. */
  unstaged: list(gitFileChangeSchema).default([]),
  untracked: list(gitFileChangeSchema).default([]),
  conflicted: list(gitConflictSchema).default([]),
  operation: oneOf(GitOperation.values).default('none'),
  stash_count: count(),
  detached: booleanSchema.default(false),
});
export type GitStatus = z.output<typeof gitStatusSchema>;

/** Nothing staged, changed, untracked or conflicted. */
export function isCleanStatus(status: GitStatus): boolean {
  return (
    status.staged.length === 0 &&
    status.unstaged.length === 0 &&
    status.untracked.length === 0 &&
    status.conflicted.length === 0
  );
}

export const localCommitSchema = record({
  sha: textSchema,
  short_sha: textSchema,
  /** The first line of the message. */
  summary: textSchema,
  /** The rest of the message. */
  body: textSchema.default(''),
  author_name: textSchema,
  author_email: textSchema.default(''),
  authored_at: textSchema,
  committer_name: textSchema.default(''),
  committed_at: optionalText(),
  parents: list(textSchema).default([]),
  /** Reference names pointing at the commit. */
  refs: list(textSchema).default([]),
});
export type LocalCommit = z.output<typeof localCommitSchema>;

export const gitLogSchema = record({
  /** Newest first. */
  commits: list(localCommitSchema).default([]),
  /** The limit cut the history. */
  has_more: booleanSchema.default(false),
});
export type GitLog = z.output<typeof gitLogSchema>;

export const gitCommitDetailSchema = record({
  commit: localCommitSchema,
  files: list(gitFileChangeSchema).default([]),
  additions: count(),
  deletions: count(),
});
export type GitCommitDetail = z.output<typeof gitCommitDetailSchema>;

export const gitSyncResultSchema = record({
  ahead: count(),
  behind: count(),
  /** A human summary from git. */
  message: textSchema.default(''),
});
export type GitSyncResult = z.output<typeof gitSyncResultSchema>;

export const gitCommitResultSchema = record({
  sha: textSchema,
  short_sha: textSchema.default(''),
});
export type GitCommitResult = z.output<typeof gitCommitResultSchema>;

/** The short sha of a new commit, cut from the full one when the host sent none. */
export function shortShaOf(result: GitCommitResult): string {
  return result.short_sha || result.sha.slice(0, 7);
}

export const gitCloneResultSchema = record({
  /** The folder of the new working copy. */
  path: textSchema,
  full_name: textSchema.default(''),
  default_branch: textSchema.default('main'),
});
export type GitCloneResult = z.output<typeof gitCloneResultSchema>;

export const gitOkSchema = record({
  ok: booleanSchema.default(true),
});
export type GitOk = z.output<typeof gitOkSchema>;
