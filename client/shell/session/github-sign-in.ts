import { ApiError } from '../../core/api';
import { startGitHubSignIn } from '../../core/api/endpoints';
import { openExternal } from '../../core/bridge';
import { oauthState } from '../../core/session';

const START_FAILED = 'GitHub sign-in could not be started.';

function isWebAddress(address: unknown): address is string {
  if (typeof address !== 'string') return false;
  try {
    const { protocol } = new URL(address);
    return protocol === 'https:' || protocol === 'http:';
  } catch {
    return false;
  }
}

/**
 * Asks the server where GitHub's authorization page is, remembers the anti-forgery state for
 * the callback, and opens the page outside the client. Fails only with an `ApiError`.
 */
export async function beginGitHubSignIn(): Promise<void> {
  try {
    const { authorize_url: address, state } = (await startGitHubSignIn()) ?? {};
    // Only a web page may be opened from the server's answer, never a script or a local file.
    if (typeof state !== 'string' || state === '' || !isWebAddress(address)) {
      throw new ApiError('UPSTREAM_ERROR', START_FAILED);
    }
    oauthState.write(state);
    await openExternal(address);
  } catch (failure) {
    throw failure instanceof ApiError ? failure : new ApiError('UPSTREAM_ERROR', START_FAILED);
  }
}
