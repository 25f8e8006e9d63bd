/** Why a GitHub callback cannot complete, as the callback screen shows it. */
export interface CallbackFailure {
  readonly title: string;
  readonly detail: string;
  readonly requestId: string;
  /** The exchange may succeed when tried again. */
  readonly retryable: boolean;
}

export type CallbackPlan =
  | { readonly kind: 'exchange'; readonly code: string; readonly state: string }
  | { readonly kind: 'failed'; readonly failure: CallbackFailure };

const refused = (title: string, detail: string): CallbackPlan => ({
  kind: 'failed',
  failure: { title, detail, requestId: '', retryable: false },
});

/** The callback's parameters from the query string and the fragment; the query string wins. */
export function callbackParams(search: string, hash: string): URLSearchParams {
  const params = new URLSearchParams(hash.replace(/^#/, ''));
  for (const [name, value] of new URLSearchParams(search)) params.set(name, value);
  return params;
}

/**
 * What to do with a callback: refuse it, or exchange its code. `storedState` is the state this
 * window issued, or null when it issued none (then the server's check of the state decides).
 */
export function planCallback(params: URLSearchParams, storedState: string | null): CallbackPlan {
  const error = params.get('error');
  if (error !== null) {
    return refused(
      'GitHub declined the sign-in',
      params.get('error_description') ||
        `GitHub returned “${error}”. Nothing was changed on your account.`,
    );
  }
  const code = params.get('code');
  const state = params.get('state');
  if (!code || !state) {
    return refused(
      'This callback is incomplete',
      'The link is missing the authorization code GitHub issues, so there is nothing to exchange. Start the sign-in again from the login screen.',
    );
  }
  if (storedState !== null && storedState !== state) {
    return refused(
      'This callback does not match this window',
      'The security token GitHub returned is not the one this window issued. The sign-in was refused; start it again from the login screen.',
    );
  }
  return { kind: 'exchange', code, state };
}
