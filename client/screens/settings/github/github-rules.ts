import { ApiError } from '../../../core/api';
import { DEFAULT_GITHUB_SCOPES, type GithubConnection } from '../../../core/stores';

export const GITHUB_WEB_HOST = 'github.com';
export const APP_INSTALL_URL = 'https://github.com/apps/vantor-tarnhold/installations/new';
export const accountUrl = (account: string) =>
  `https://${GITHUB_WEB_HOST}/${encodeURIComponent(account)}`;

const SCOPE_DESCRIPTIONS: Readonly<Record<string, string>> = {
  repo: 'Read and write code, commit statuses, and pull requests in public and private repositories.',
  'read:org': 'Read organization membership and team structure.',
  workflow: 'Read and update GitHub Actions workflow files.',
  'write:packages': 'Publish container images and packages used by deployments.',
  'admin:repo_hook': 'Create and remove the webhooks that keep Vantor Tarnhold in sync.',
  'read:user': 'Read your public profile.',
  'user:email': 'Read your email addresses.',
};

export const scopeDescription = (scope: string): string =>
  (Object.hasOwn(SCOPE_DESCRIPTIONS, scope) ? SCOPE_DESCRIPTIONS[scope] : undefined) ??
  'Additional access granted by GitHub.';

/** What the scopes card lists: what was granted, else what connecting would ask for. */
export function shownScopes(github: GithubConnection): readonly string[] {
  return github.status === 'connected' && github.scopes.length > 0
    ? github.scopes
    : DEFAULT_GITHUB_SCOPES;
}

export const DISCONNECTED: Pick<
  GithubConnection,
  'status' | 'login' | 'scopes' | 'connectedAt' | 'pendingState'
> = { status: 'disconnected', login: null, scopes: [], connectedAt: null, pendingState: null };

/** A failure to start the flow as the user sees it: the platform's own words when it spoke. */
export const startFailure = (failure: unknown): ApiError =>
  failure instanceof ApiError
    ? failure
    : new ApiError('UPSTREAM_ERROR', 'GitHub authorization could not be started.');
