import { z } from 'zod';
import type { Accounts } from '../auth/accounts';
import type { GithubOAuth } from '../auth/github-oauth';
import type { TokenStore } from '../auth/token-store';
import type { User } from '../data/records';
import type { Platform } from '../domain/platform';
import { ApiFailure } from '../http/api-failure';
import { CONSENT_HEADERS, consentPage, expiredPage } from '../http/consent-page';
import type { OriginPolicy } from '../http/origins';
import { noContent, ok } from '../http/reply';
import { parseBody } from '../http/request-body';
import { publicRoute, type RequestContext, type Route } from '../http/router';

export interface AuthParts {
  tokens: TokenStore;
  accounts: Accounts;
  oauth: GithubOAuth;
  origins: OriginPolicy;
}

/** The address of the simulated GitHub authorization page. */
export const CONSENT_PATH = '/github/login/oauth/authorize';

const loginBody = z.object({
  email: z.string().min(1).max(320),
  password: z.string().min(1).max(1000),
});
const refreshBody = z.object({ refresh_token: z.string().min(1).max(500) });
const exchangeBody = z.object({
  code: z.string().min(1).max(500),
  state: z.string().min(1).max(500),
});
const consentForm = z.object({
  state: z.string().min(1).max(500),
  decision: z.enum(['approve', 'deny']),
});

function signInResult(platform: Platform, context: RequestContext, parts: AuthParts, user: User) {
  const { sessionId: _session, ...tokens } = parts.tokens.signIn(user.id);
  const actor = { user, ip: context.ip, userAgent: context.userAgent };
  for (const organizationId of platform.access.organizationIdsOf(user.id)) {
    platform.feed.audit(organizationId, actor, 'auth.login', { type: 'session', id: user.id });
  }
  return ok({ user, ...tokens });
}

/**
 * A native app's loopback redirect: the loopback address as an IP literal on any port, since
 * the app picks a free port for each sign-in (RFC 8252, 7.3).
 */
function isLoopbackRedirect(url: URL): boolean {
  return url.protocol === 'http:' && (url.hostname === '127.0.0.1' || url.hostname === '[::1]');
}

/** The client's callback address on an allowed origin; anything else would be an open redirect. */
function callbackAddress(context: RequestContext, parts: AuthParts): string {
  const requested = context.query.text('redirect_uri');
  if (requested) {
    let url: URL;
    try {
      url = new URL(requested);
    } catch {
      throw ApiFailure.badRequest('redirect_uri is not an address.');
    }
    const origin = url.protocol === 'tarnhold:' ? `tarnhold://${url.host}` : url.origin;
    const allowed = isLoopbackRedirect(url) || parts.origins.allows(origin);
    if (!allowed || url.pathname !== '/auth/callback') {
      throw ApiFailure.badRequest(
        'redirect_uri must be /auth/callback on one of the client origins or the loopback address.',
      );
    }
    return `${origin}/auth/callback`;
  }
  const origin =
    context.origin && parts.origins.allows(context.origin) ? context.origin : context.serverOrigin;
  return `${origin}/auth/callback`;
}

export function authRoutes(platform: Platform, parts: AuthParts): Route[] {
  return [
    publicRoute('POST', '/auth/login', (context) => {
      const { email, password } = parseBody(loginBody, context.body);
      const user = parts.accounts.verify(email, password);
      if (!user)
        throw ApiFailure.unauthorized('The email or password is incorrect.', 'INVALID_CREDENTIALS');
      return signInResult(platform, context, parts, user);
    }),

    publicRoute('POST', '/auth/refresh', (context) => {
      const { refresh_token } = parseBody(refreshBody, context.body);
      const result = parts.tokens.refresh(refresh_token);
      if (!result.ok) {
        const messages = {
          invalid: 'The refresh token is not valid.',
          expired: 'The refresh token has expired; sign in again.',
          revoked: 'This session has ended; sign in again.',
          reused:
            'This refresh token was already used, so the session has been ended; sign in again.',
        };
        throw ApiFailure.unauthorized(
          messages[result.reason],
          result.reason === 'reused' ? 'TOKEN_REUSED' : 'UNAUTHORIZED',
        );
      }
      return ok({ access_token: result.access_token, refresh_token: result.refresh_token });
    }),

    // Works with an expired access token too, so a stale window can still end its session.
    publicRoute('POST', '/auth/logout', (context) => {
      const sessionId = context.bearer ? parts.tokens.sessionOf(context.bearer) : undefined;
      if (!sessionId) throw ApiFailure.unauthorized('There is no session to sign out of.');
      parts.tokens.revoke(sessionId);
      return noContent();
    }),

    publicRoute('GET', '/auth/oauth/github', (context) => {
      const state = parts.oauth.begin(callbackAddress(context, parts));
      const authorize = new URL(CONSENT_PATH, context.serverOrigin);
      authorize.searchParams.set('client_id', 'vantor-tarnhold-sandbox');
      authorize.searchParams.set('state', state);
      return ok({ authorize_url: authorize.toString(), state });
    }),

    publicRoute('POST', '/auth/oauth/github/callback', (context) => {
      const { code, state } = parseBody(exchangeBody, context.body);
      const result = parts.oauth.exchange(code, state);
      if (!result.ok) throw ApiFailure.unauthorized(result.message, 'INVALID_GRANT');
      return signInResult(platform, context, parts, platform.store.users.require(result.userId));
    }),
  ];
}

/** The simulated GitHub consent page; GitHub signs in as the main sandbox account. */
export function consentRoutes(platform: Platform, parts: AuthParts): Route[] {
  const githubUser = () =>
    platform.store.users.find((user) => user.email === platform.settings.user.email);
  return [
    publicRoute('GET', CONSENT_PATH, (context) => {
      const state = context.query.text('state') ?? '';
      const redirect = parts.oauth.redirectOf(state);
      const user = githubUser();
      if (!redirect || !user) return { status: 400, text: expiredPage(), headers: CONSENT_HEADERS };
      return {
        status: 200,
        text: consentPage(state, user.login, redirect),
        headers: CONSENT_HEADERS,
      };
    }),

    publicRoute('POST', CONSENT_PATH, (context) => {
      const { state, decision } = parseBody(consentForm, context.body);
      const redirect = parts.oauth.redirectOf(state);
      const user = githubUser();
      if (!redirect || !user) return { status: 400, text: expiredPage(), headers: CONSENT_HEADERS };
      const target = new URL(redirect);
      if (decision === 'deny') {
        parts.oauth.deny(state);
        target.searchParams.set('error', 'access_denied');
        target.searchParams.set('error_description', 'The authorization was cancelled on GitHub.');
      } else {
        target.searchParams.set('code', parts.oauth.approve(state, user.id) ?? '');
      }
      target.searchParams.set('state', state);
      return {
        status: 302,
        text: '',
        headers: { location: target.toString(), 'cache-control': 'no-store' },
      };
    }),
  ];
}
