import { describe, expect, it } from 'vitest';
import { callbackParams, planCallback } from './oauth-callback';

const plan = (search: string, hash = '', stored: string | null = null) =>
  planCallback(callbackParams(search, hash), stored);

describe('planCallback', () => {
  it.each([
    [
      'an error with its description',
      '?error=access_denied&error_description=The+user+said+no',
      null,
      'GitHub declined the sign-in',
      'The user said no',
    ],
    [
      'an error without a description',
      '?error=access_denied&code=c&state=s',
      null,
      'GitHub declined the sign-in',
      'GitHub returned “access_denied”. Nothing was changed on your account.',
    ],
    [
      'a missing code',
      '?state=s',
      null,
      'This callback is incomplete',
      'The link is missing the authorization code GitHub issues, so there is nothing to exchange. Start the sign-in again from the login screen.',
    ],
    [
      'a missing state',
      '?code=c',
      null,
      'This callback is incomplete',
      'The link is missing the authorization code GitHub issues, so there is nothing to exchange. Start the sign-in again from the login screen.',
    ],
    [
      'a state this window did not issue',
      '?code=c&state=theirs',
      'mine',
      'This callback does not match this window',
      'The security token GitHub returned is not the one this window issued. The sign-in was refused; start it again from the login screen.',
    ],
  ])('refuses %s without a retry', (_name, search, stored, title, detail) => {
    expect(plan(search, '', stored)).toEqual({
      kind: 'failed',
      failure: { title, detail, requestId: '', retryable: false },
    });
  });

  it('exchanges a code whose state matches, or when this window issued none', () => {
    expect(plan('?code=c&state=s', '', 's')).toEqual({ kind: 'exchange', code: 'c', state: 's' });
    expect(plan('?code=c&state=s')).toEqual({ kind: 'exchange', code: 'c', state: 's' });
  });

  it('reads the fragment, and lets the query string win', () => {
    expect(plan('', '#code=c&state=s')).toEqual({ kind: 'exchange', code: 'c', state: 's' });
    expect(plan('?code=q', '#code=f&state=s')).toEqual({ kind: 'exchange', code: 'q', state: 's' });
  });
});
