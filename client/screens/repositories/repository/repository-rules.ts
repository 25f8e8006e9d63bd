import type { Branch, Repository } from '@vantor/contract';

/** The workspace's branch when this repository has it, else the default branch, else "main". */
export function currentBranchOf(
  workspaceBranch: string | null,
  repository: Pick<Repository, 'default_branch'>,
  branches: readonly Pick<Branch, 'name'>[] | undefined,
): string {
  if (workspaceBranch && branches?.some((branch) => branch.name === workspaceBranch)) {
    return workspaceBranch;
  }
  return repository.default_branch || 'main';
}

const WEB_ADDRESS = /^https?:\/\//i;
const GIT_SUFFIX = /\.git$/i;
const SCP_ADDRESS = /^[\w.-]+@([\w.-]+):(.+)$/;

/** The clone URL as a web page when it is one: a web address without its ".git". */
export function headerBrowseAddress(cloneUrl: string): string | null {
  const url = cloneUrl.trim();
  return WEB_ADDRESS.test(url) ? url.replace(GIT_SUFFIX, '') : null;
}

/** As the header's, and a user@host:path address also gives the host's page of that path. */
export function settingsBrowseAddress(cloneUrl: string): string | null {
  const web = headerBrowseAddress(cloneUrl);
  if (web) return web;
  const scp = SCP_ADDRESS.exec(cloneUrl.trim());
  if (!scp) return null;
  const [, host = '', path = ''] = scp;
  const page = path.replace(GIT_SUFFIX, '').replace(/^\/+/, '');
  return page === '' ? null : `https://${host}/${page}`;
}

/** Why a command that needs the working copy cannot run; null when it can. */
export function localDisabledReason(desktop: boolean, path: string | null): string | null {
  if (!desktop) return 'Only the desktop app can reach a working copy';
  if (!path) return 'This repository has not been cloned on this machine';
  return null;
}

/** The repository list's wording of the same, for fetching. */
export function syncDisabledReason(desktop: boolean, path: string | null): string | null {
  if (!desktop) return 'Only the desktop app can fetch a working copy';
  if (!path) return 'Clone this repository first';
  return null;
}
