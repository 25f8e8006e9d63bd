import { readdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { launchHost, waitFor, type RunningHost } from './support/host';
import { startServer, type TestServer } from './support/http-server';
import { desktopApiPort } from './support/sandbox-process';

const clientDist = resolve(fileURLToPath(new URL('.', import.meta.url)), '../../client/dist');
const shippedScripts = readdirSync(join(clientDist, 'assets')).filter((f) => f.endsWith('.js'));

interface FetchOutcome {
  status?: number;
  body?: string;
  failed?: string;
  violations: string[];
}

/** Fetches from inside the page and reports the answer and any policy violations. */
const fetchFromPage = `
  const [url, done] = arguments;
  const violations = [];
  document.addEventListener('securitypolicyviolation', (e) => violations.push(e.violatedDirective));
  fetch(url)
    .then(async (r) => ({ status: r.status, body: await r.text() }))
    .catch((e) => ({ failed: String(e) }))
    .then((outcome) => setTimeout(() => done({ ...outcome, violations }), 100));
`;

describe('documents under the app scheme', () => {
  let host: RunningHost;
  let api: TestServer;
  let elsewhere: TestServer;

  beforeAll(async () => {
    // The local platform API that the configured policy admits.
    api = await startServer(desktopApiPort);
    elsewhere = await startServer();
    host = await launchHost({ VANTOR_LOG: 'info,vantor_tarnhold_desktop::scheme=debug' });
  });

  afterAll(async () => {
    await host?.stop();
    await api?.close();
    await elsewhere?.close();
  });

  it('serves the entry page with its content security policy', async () => {
    expect(await host.session.url()).toBe('tarnhold://localhost/index.html');
    const page = await host.session.executeAsync<{ csp: string; type: string }>(`
      const done = arguments[0];
      fetch('/').then((r) => done({
        csp: r.headers.get('content-security-policy'),
        type: r.headers.get('content-type'),
      }));
    `);
    expect(page.type).toBe('text/html');
    const directives = new Map(
      page.csp.split('; ').map((d) => [d.split(' ')[0], d.split(' ').slice(1)] as const),
    );
    const scriptSrc = directives.get('script-src') ?? [];
    expect(scriptSrc.slice(0, 2)).toEqual(["'self'", "'wasm-unsafe-eval'"]);
    expect(scriptSrc.slice(2)).toHaveLength(shippedScripts.length);
    expect(scriptSrc.slice(2).every((s) => /^'sha256-[A-Za-z0-9+/]{43}='$/.test(s))).toBe(true);
    expect(directives.get('style-src')).toContain("'unsafe-inline'");
    expect(directives.get('connect-src')).toContain('ipc:');
    for (const directive of ['base-uri', 'form-action', 'object-src']) {
      expect(directives.get(directive)).toEqual(["'none'"]);
    }
  });

  it('serves scripts as JavaScript without a policy', async () => {
    const script = await host.session.executeAsync<{ type: string; csp: string | null }>(`
      const done = arguments[0];
      const src = document.querySelector('script[type="module"]').getAttribute('src');
      fetch(src).then((r) => done({
        type: r.headers.get('content-type'),
        csp: r.headers.get('content-security-policy'),
      }));
    `);
    expect(script).toEqual({ type: 'text/javascript', csp: null });
  });

  it('reloads a deep client route into the entry page', async () => {
    await host.session.navigate('tarnhold://localhost/repositories/6f1c/settings');
    expect(await host.session.url()).toBe('tarnhold://localhost/repositories/6f1c/settings');
    await waitFor('the client to mount', () =>
      host.session.execute<boolean>("return document.getElementById('root').childElementCount > 0"),
    );
    expect(host.output()).toMatch(
      /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{6}Z {2}DEBUG vantor_tarnhold_desktop::scheme: Asset `repositories\/6f1c\/settings` not found; fallback to index\.html$/m,
    );
    expect(host.output()).not.toContain('\x1b[');
  });

  it('refuses an inline script', async () => {
    const outcome = await host.session.executeAsync<{ ran: boolean; violations: string[] }>(`
      const done = arguments[0];
      const violations = [];
      document.addEventListener('securitypolicyviolation', (e) => violations.push(e.violatedDirective));
      const script = document.createElement('script');
      script.textContent = 'window.inlineScriptRan = true;';
      document.head.append(script);
      setTimeout(() => done({ ran: window.inlineScriptRan === true, violations }), 100);
    `);
    expect(outcome.ran).toBe(false);
    expect(outcome.violations.some((d) => d.startsWith('script-src'))).toBe(true);
  });

  it('lets the page reach the platform API but no other origin', async () => {
    const allowed = await host.session.executeAsync<FetchOutcome>(fetchFromPage, [
      `${api.origin}/api/v1/health`,
    ]);
    expect(allowed).toEqual({ status: 200, body: 'pong', violations: [] });

    const refused = await host.session.executeAsync<FetchOutcome>(fetchFromPage, [
      `${elsewhere.origin}/steal`,
    ]);
    expect(refused.failed).toBeDefined();
    expect(refused.violations).toEqual(['connect-src']);
    expect(elsewhere.requests).toEqual([]);
  });
});

describe('the host process', () => {
  it('exits with status 0 and logs no failure when the window closes', async () => {
    const host = await launchHost();
    try {
      await host.session.closeWindow();
      expect(await host.exited).toBe(0);
      expect(host.output()).not.toContain('desktop shell terminated');
    } finally {
      await host.stop();
    }
  });
});
