import { useMutation, useQueryClient } from '@tanstack/react-query';
import { DesktopUnavailableError, isDesktop, type GitFailure } from '../bridge';
import {
  gitCommands,
  type CommitOptions,
  type ConflictSide,
  type CreateBranchOptions,
  type PullOptions,
  type PushOptions,
} from './git-commands';
import { gitKeys } from './git-keys';

const NO_WORKING_COPY: GitFailure = {
  code: 'GIT_NO_WORKING_COPY',
  message: 'This repository has not been cloned on this machine.',
};

/**
 * A mutation that runs one command on the working copy at `path` and then refreshes every git
 * query of that working copy. The refresh follows failures too: a pull that stops at a
 * conflict, for one, has still changed the working copy. The screens raise their own toasts.
 */
function useWorkingCopyMutation<Variables, Result>(
  path: string | null | undefined,
  name: string,
  run: (path: string, variables: Variables) => Promise<Result>,
) {
  const queryClient = useQueryClient();
  return useMutation({
    mutationKey: ['git', path ?? '', name],
    mutationFn: (variables: Variables) => {
      if (path) return run(path, variables);
      if (!isDesktop()) return Promise.reject(new DesktopUnavailableError('Git'));
      // Rejected with the same plain { code, message } shape as the host's failures.
      // eslint-disable-next-line @typescript-eslint/prefer-promise-reject-errors
      return Promise.reject(NO_WORKING_COPY);
    },
    onSettled: () =>
      path ? queryClient.invalidateQueries({ queryKey: gitKeys.workingCopy(path) }) : undefined,
  });
}

export const useGitStage = (path: string | null | undefined) =>
  useWorkingCopyMutation(path, 'stage', (at, files: readonly string[]) =>
    gitCommands.stage(at, files),
  );

export const useGitUnstage = (path: string | null | undefined) =>
  useWorkingCopyMutation(path, 'unstage', (at, files: readonly string[]) =>
    gitCommands.unstage(at, files),
  );

/** Drops working-tree changes; untracked files are removed. */
export const useGitDiscard = (path: string | null | undefined) =>
  useWorkingCopyMutation(path, 'discard', (at, files: readonly string[]) =>
    gitCommands.discard(at, files),
  );

/** Commits the index (or amends the last commit). */
export const useGitCommitChanges = (path: string | null | undefined) =>
  useWorkingCopyMutation(path, 'commit', (at, options: CommitOptions) =>
    gitCommands.commit(at, options),
  );

export const useGitFetch = (path: string | null | undefined) =>
  useWorkingCopyMutation(path, 'fetch', (at, remote: string | void) =>
    gitCommands.fetch(at, remote ?? undefined),
  );

export const useGitPull = (path: string | null | undefined) =>
  useWorkingCopyMutation(path, 'pull', (at, options: PullOptions | void) =>
    gitCommands.pull(at, options ?? {}),
  );

export const useGitPush = (path: string | null | undefined) =>
  useWorkingCopyMutation(path, 'push', (at, options: PushOptions) => gitCommands.push(at, options));

export const useGitStash = (path: string | null | undefined) =>
  useWorkingCopyMutation(path, 'stash', (at, message: string | void) =>
    gitCommands.stash(at, message ?? undefined),
  );

export const useGitStashPop = (path: string | null | undefined) =>
  useWorkingCopyMutation(path, 'stash-pop', (at, _none: void) => gitCommands.stashPop(at));

export const useGitCheckout = (path: string | null | undefined) =>
  useWorkingCopyMutation(path, 'checkout', (at, branch: string) =>
    gitCommands.checkout(at, branch),
  );

export const useGitCreateBranch = (path: string | null | undefined) =>
  useWorkingCopyMutation(path, 'create-branch', (at, options: CreateBranchOptions) =>
    gitCommands.createBranch(at, options),
  );

/** Takes one side of a conflicted file and stages it. */
export const useGitResolveConflict = (path: string | null | undefined) =>
  useWorkingCopyMutation(
    path,
    'resolve-conflict',
    (at, { file, side }: { file: string; side: ConflictSide }) =>
      gitCommands.resolveConflict(at, file, side),
  );

/** A fetch whose working copy is chosen per call, for lists of repositories. */
export function useGitFetchAt() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: ({ path, remote }: { path: string; remote?: string }) =>
      gitCommands.fetch(path, remote),
    onSettled: (_result, _error, { path }) =>
      queryClient.invalidateQueries({ queryKey: gitKeys.workingCopy(path) }),
  });
}

/** Clones into `destination`; a new working copy may sit under any path, so every git key refreshes. */
export function useGitClone() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: ({ url, destination }: { url: string; destination: string }) =>
      gitCommands.clone(url, destination),
    onSuccess: () => queryClient.invalidateQueries({ queryKey: gitKeys.all }),
  });
}
