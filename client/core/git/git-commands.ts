import { fileDiffSchema, type FileDiff } from '@vantor/contract';
import { callGit } from './call-git';
import {
  gitCloneResultSchema,
  gitCommitDetailSchema,
  gitCommitResultSchema,
  gitLogSchema,
  gitOkSchema,
  gitStatusSchema,
  gitSyncResultSchema,
  type GitCloneResult,
  type GitCommitDetail,
  type GitCommitResult,
  type GitLog,
  type GitOk,
  type GitStatus,
  type GitSyncResult,
} from './git-records';

export const DEFAULT_REMOTE = 'origin';
export const DEFAULT_LOG_LIMIT = 300;

export interface LogOptions {
  /** Null reads the current HEAD. */
  branch?: string | null;
  limit?: number;
}

export interface FileDiffOptions {
  staged?: boolean;
  /** Null compares the index or the working tree; a sha shows the file in that commit. */
  sha?: string | null;
}

export interface CommitOptions {
  message: string;
  amend?: boolean;
  signoff?: boolean;
}

export interface PullOptions {
  remote?: string;
  /** Absent pulls the current branch. */
  branch?: string;
}

export interface PushOptions {
  remote?: string;
  branch: string;
  /** Makes the remote branch the upstream. */
  set_upstream?: boolean;
  force?: boolean;
}

export interface CreateBranchOptions {
  name: string;
  /** The branch the new one starts from. */
  from: string;
  checkout: boolean;
}

export type ConflictSide = 'ours' | 'theirs';

/**
 * The local git commands, each addressed by the working-copy folder `path`. Every answer is
 * validated; see `callGit` for how failures look.
 */
export const gitCommands = {
  status: (path: string): Promise<GitStatus> => callGit('git_status', { path }, gitStatusSchema),

  log: (
    path: string,
    { branch = null, limit = DEFAULT_LOG_LIMIT }: LogOptions = {},
  ): Promise<GitLog> => callGit('git_log', { path, branch, limit }, gitLogSchema),

  commitDetail: (path: string, sha: string): Promise<GitCommitDetail> =>
    callGit('git_diff', { path, sha }, gitCommitDetailSchema),

  fileDiff: (
    path: string,
    file: string,
    { staged = false, sha = null }: FileDiffOptions = {},
  ): Promise<FileDiff> => callGit('git_diff_file', { path, file, staged, sha }, fileDiffSchema),

  stage: (path: string, files: readonly string[]): Promise<GitOk> =>
    callGit('git_stage', { path, files }, gitOkSchema),

  unstage: (path: string, files: readonly string[]): Promise<GitOk> =>
    callGit('git_unstage', { path, files }, gitOkSchema),

  /** Drops the working-tree changes of the files; untracked files are removed. */
  discard: (path: string, files: readonly string[]): Promise<GitOk> =>
    callGit('git_reset', { path, files, mode: 'discard' }, gitOkSchema),

  commit: (
    path: string,
    { message, amend = false, signoff = false }: CommitOptions,
  ): Promise<GitCommitResult> =>
    callGit('git_commit', { path, message, amend, signoff }, gitCommitResultSchema),

  fetch: (path: string, remote = DEFAULT_REMOTE): Promise<GitSyncResult> =>
    callGit('git_fetch', { path, remote }, gitSyncResultSchema),

  pull: (
    path: string,
    { remote = DEFAULT_REMOTE, branch }: PullOptions = {},
  ): Promise<GitSyncResult> =>
    callGit('git_pull', { path, remote, ...(branch ? { branch } : {}) }, gitSyncResultSchema),

  push: (
    path: string,
    { remote = DEFAULT_REMOTE, branch, set_upstream = false, force = false }: PushOptions,
  ): Promise<GitSyncResult> =>
    callGit('git_push', { path, remote, branch, set_upstream, force }, gitSyncResultSchema),

  stash: (path: string, message?: string): Promise<GitOk> =>
    callGit('git_stash', { path, ...(message ? { message } : {}) }, gitOkSchema),

  stashPop: (path: string): Promise<GitOk> => callGit('git_stash_pop', { path }, gitOkSchema),

  checkout: (path: string, branch: string): Promise<GitOk> =>
    callGit('git_checkout', { path, branch }, gitOkSchema),

  createBranch: (path: string, { name, from, checkout }: CreateBranchOptions): Promise<GitOk> =>
    callGit('git_create_branch', { path, name, from, checkout }, gitOkSchema),

  /** Takes one side of a conflicted file and stages it. */
  resolveConflict: (path: string, file: string, side: ConflictSide): Promise<GitOk> =>
    callGit('git_checkout', { path, files: [file], side, stage: true }, gitOkSchema),

  /** Clones `url` into the folder `destination`; "git://progress" events follow it. */
  clone: (url: string, destination: string): Promise<GitCloneResult> =>
    callGit('git_clone', { url, destination }, gitCloneResultSchema),
};
