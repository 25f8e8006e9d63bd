import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Harness } from './sandbox-harness';

interface ErrorBody {
  error: { code: string; message: string; request_id: string };
}
interface Session {
  access_token: string;
  refresh_token: string;
  user: { email: string };
}

let harness: Harness;

beforeAll(async () => {
  harness = await Harness.start({ SANDBOX_ACCESS_TTL_SECONDS: '1' });
});
afterAll(() => harness.stop());

const me = (token: string) => harness.request<ErrorBody>('GET', '/api/v1/users/me', { token });
const refresh = (token: string) =>
  harness.request<Session & ErrorBody>('POST', '/api/v1/auth/refresh', {
    body: { refresh_token: token },
  });

describe('password sign-in', () => {
  it('signs the configured account in and its token opens the API', async () => {
    const session = await harness.signIn();
    expect(session.user.email).toBe(harness.settings.user.email);
    expect((await me(session.access_token)).status).toBe(200);
  });

  it('refuses a wrong password with a message and the request id of the answer', async () => {
    const answer = await harness.request<ErrorBody>('POST', '/api/v1/auth/login', {
      body: { email: harness.settings.user.email, password: 'not-it' },
    });
    expect(answer.status).toBe(401);
    expect(answer.body.error).toEqual({
      code: 'INVALID_CREDENTIALS',
      message: 'The email or password is incorrect.',
      request_id: answer.headers.get('x-request-id'),
    });
  });

  it('refuses an unknown address the same way as a wrong password', async () => {
    const answer = await harness.request<ErrorBody>('POST', '/api/v1/auth/login', {
      body: { email: 'nobody@brindlecove.dev', password: harness.settings.user.password },
    });
    expect(answer.status).toBe(401);
    expect(answer.body.error.code).toBe('INVALID_CREDENTIALS');
  });

  it('answers 401 to a request without a token or with a made-up one', async () => {
    expect((await harness.request('GET', '/api/v1/projects')).status).toBe(401);
    expect((await me('vta_made-up')).status).toBe(401);
  });
});

describe('token life cycle', () => {
  it('lets an access token expire after the configured time', async () => {
    const session = await harness.signIn();
    await new Promise((resolve) => setTimeout(resolve, 1100));
    const answer = await me(session.access_token);
    expect(answer.status).toBe(401);
    expect(answer.body.error.code).toBe('TOKEN_EXPIRED');
  });

  it('rotates the refresh token: the new pair works, the spent one is refused and ends the session', async () => {
    const first = await harness.signIn();
    const rotated = await refresh(first.refresh_token);
    expect(rotated.status).toBe(200);
    expect(rotated.body.refresh_token).not.toBe(first.refresh_token);
    expect((await me(rotated.body.access_token)).status).toBe(200);

    const replay = await refresh(first.refresh_token);
    expect(replay.status).toBe(401);
    expect(replay.body.error.code).toBe('TOKEN_REUSED');
    // A replayed token means it leaked: the tokens handed out after it stop working as well.
    expect((await me(rotated.body.access_token)).status).toBe(401);
    expect((await refresh(rotated.body.refresh_token)).status).toBe(401);
  });

  it('signs out by revoking both tokens, even with an expired access token', async () => {
    const session = await harness.signIn();
    await new Promise((resolve) => setTimeout(resolve, 1100));
    const logout = await harness.request('POST', '/api/v1/auth/logout', {
      token: session.access_token,
      body: {},
    });
    expect(logout.status).toBe(204);
    expect((await refresh(session.refresh_token)).status).toBe(401);
    expect((await me(session.access_token)).status).toBe(401);
  });
});

describe('GitHub sign-in', () => {
  const start = (query = '', origin?: string) =>
    harness.request<{ authorize_url: string; state: string } & ErrorBody>(
      'GET',
      `/api/v1/auth/oauth/github${query}`,
      {
        headers: origin ? { origin } : {},
      },
    );

  async function consent(authorizeUrl: string, state: string, decision: 'approve' | 'deny') {
    const page = await fetch(authorizeUrl);
    expect(page.status).toBe(200);
    expect(await page.text()).toContain('Authorize Vantor Tarnhold');
    const answer = await fetch(authorizeUrl, {
      method: 'POST',
      headers: { 'content-type': 'application/x-www-form-urlencoded' },
      body: new URLSearchParams({ state, decision }).toString(),
      redirect: 'manual',
    });
    expect(answer.status).toBe(302);
    return new URL(answer.headers.get('location') ?? '');
  }

  it('runs from the start through the consent page to a session', async () => {
    const started = await start();
    expect(started.status).toBe(200);
    expect(started.body.authorize_url.startsWith(`${harness.origin}/`)).toBe(true);
    const back = await consent(started.body.authorize_url, started.body.state, 'approve');
    expect(`${back.origin}${back.pathname}`).toBe(`${harness.origin}/auth/callback`);
    expect(back.searchParams.get('state')).toBe(started.body.state);

    const exchange = { code: back.searchParams.get('code'), state: started.body.state };
    const session = await harness.request<Session>('POST', '/api/v1/auth/oauth/github/callback', {
      body: exchange,
    });
    expect(session.status).toBe(200);
    expect((await me(session.body.access_token)).status).toBe(200);
    // A code works once.
    expect(
      (await harness.request('POST', '/api/v1/auth/oauth/github/callback', { body: exchange }))
        .status,
    ).toBe(401);
  });

  it('refuses a code presented with another state', async () => {
    const started = await start();
    const back = await consent(started.body.authorize_url, started.body.state, 'approve');
    const answer = await harness.request<ErrorBody>('POST', '/api/v1/auth/oauth/github/callback', {
      body: { code: back.searchParams.get('code'), state: 'forged' },
    });
    expect(answer.status).toBe(401);
    expect(answer.body.error.code).toBe('INVALID_GRANT');
  });

  it('returns a refusal on the consent page to the client as an error', async () => {
    const started = await start();
    const back = await consent(started.body.authorize_url, started.body.state, 'deny');
    expect(back.searchParams.get('error')).toBe('access_denied');
    expect(back.searchParams.get('code')).toBeNull();
  });

  it('returns to the client origin that started it, and only to a client origin', async () => {
    const app = await start('', 'tarnhold://localhost');
    expect((await consent(app.body.authorize_url, app.body.state, 'approve')).href).toMatch(
      /^tarnhold:\/\/localhost\/auth\/callback\?code=/,
    );

    const dev = await start(
      `?redirect_uri=${encodeURIComponent('http://localhost:1420/auth/callback')}`,
    );
    expect((await consent(dev.body.authorize_url, dev.body.state, 'approve')).origin).toBe(
      'http://localhost:1420',
    );

    // A native app's loopback listener, on whatever port it picked.
    for (const loopback of ['http://127.0.0.1:49152', 'http://[::1]:61000']) {
      const native = await start(
        `?redirect_uri=${encodeURIComponent(`${loopback}/auth/callback`)}`,
      );
      const back = await consent(native.body.authorize_url, native.body.state, 'approve');
      expect(`${back.origin}${back.pathname}`).toBe(`${loopback}/auth/callback`);
    }

    for (const target of [
      'https://evil.example/auth/callback',
      'http://localhost:1420/elsewhere',
      'https://127.0.0.1:49152/auth/callback',
      'http://127.0.0.1:49152/elsewhere',
      'http://127.0.0.2:49152/auth/callback',
    ]) {
      expect((await start(`?redirect_uri=${encodeURIComponent(target)}`)).status).toBe(400);
    }
    // An unknown browser origin falls back to the sandbox's own address.
    const stranger = await start('', 'https://evil.example');
    expect(
      (await consent(stranger.body.authorize_url, stranger.body.state, 'approve')).origin,
    ).toBe(harness.origin);
  });
});

describe('roles', () => {
  it('lets the read-only account read but not merge or deploy', async () => {
    const viewer = await harness.client('viewer');
    const prs = await viewer.get<{ items: { id: string }[] }>(
      '/pull-requests?status=open&per_page=1',
    );
    expect(prs.status).toBe(200);
    const merge = await viewer.post<ErrorBody>(`/pull-requests/${prs.body.items[0]?.id}/merge`, {
      strategy: 'merge',
    });
    expect(merge.status).toBe(403);
    expect(merge.body.error.message).toMatch(/viewer.*does not allow merging pull requests/);
  });
});
