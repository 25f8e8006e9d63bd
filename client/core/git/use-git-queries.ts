import { useQuery } from '@tanstack/react-query';
import { isDesktop } from '../bridge';
import {
  gitCommands,
  DEFAULT_LOG_LIMIT,
  type FileDiffOptions,
  type LogOptions,
} from './git-commands';
import { gitKeys } from './git-keys';

/** How often the status is read again, so that changes made outside the app show up. */
export const GIT_STATUS_REFRESH_MS = 15_000;

// Queries only run inside the host and with a working copy; elsewhere they stay idle, with
// neither a request nor an error.
const reachable = (path: string | null | undefined): path is string => Boolean(path) && isDesktop();

export function useGitStatus(path: string | null | undefined) {
  return useQuery({
    queryKey: gitKeys.status(path ?? ''),
    queryFn: () => gitCommands.status(path ?? ''),
    enabled: reachable(path),
    refetchInterval: GIT_STATUS_REFRESH_MS,
    // Unlike server data, a working copy is often changed in another program meanwhile.
    refetchOnWindowFocus: true,
  });
}

export function useGitLog(
  path: string | null | undefined,
  { branch = null, limit = DEFAULT_LOG_LIMIT }: LogOptions = {},
) {
  return useQuery({
    queryKey: gitKeys.log(path ?? '', branch, limit),
    queryFn: () => gitCommands.log(path ?? '', { branch, limit }),
    enabled: reachable(path),
  });
}

/** One commit with the files it touched. */
export function useGitCommit(path: string | null | undefined, sha: string | null | undefined) {
  return useQuery({
    queryKey: gitKeys.commit(path ?? '', sha ?? ''),
    queryFn: () => gitCommands.commitDetail(path ?? '', sha ?? ''),
    enabled: reachable(path) && Boolean(sha),
  });
}

export function useGitFileDiff(
  path: string | null | undefined,
  file: string | null | undefined,
  { staged = false, sha = null }: FileDiffOptions = {},
) {
  return useQuery({
    queryKey: gitKeys.fileDiff(path ?? '', file ?? '', staged, sha),
    queryFn: () => gitCommands.fileDiff(path ?? '', file ?? '', { staged, sha }),
    enabled: reachable(path) && Boolean(file),
  });
}
