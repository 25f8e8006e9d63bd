import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { launchHost, waitFor, type RunningHost } from './support/host';
import { invoke } from './support/page-bridge';

function readLines(path: string): string[] {
  try {
    return readFileSync(path, 'utf8').split('\n').filter(Boolean);
  } catch {
    return [];
  }
}

describe('the command bridge', () => {
  let host: RunningHost;
  let logs: string;
  const openerLog = () => join(logs, 'opener.log');
  const windowLog = () => join(logs, 'window.log');
  const downloads = () => join(logs, 'downloads');

  beforeAll(async () => {
    logs = mkdtempSync(join(tmpdir(), 'vantor-bridge-'));
    host = await launchHost({
      VANTOR_TEST_OPENER_LOG: openerLog(),
      VANTOR_TEST_WINDOW_LOG: windowLog(),
      VANTOR_TEST_DOWNLOAD_FOLDER: downloads(),
    });
  });

  afterAll(async () => {
    await host?.stop();
    rmSync(logs, { recursive: true, force: true });
  });

  beforeEach(() => {
    writeFileSync(openerLog(), '');
    writeFileSync(windowLog(), '');
  });

  it('answers granted commands', async () => {
    expect(await invoke(host, 'plugin:app|version')).toEqual({ ok: true, value: '0.1.0' });
    expect(await invoke(host, 'plugin:os|platform')).toEqual({ ok: true, value: 'linux' });
    expect(await invoke(host, 'plugin:window|is_maximized', { label: 'main' })).toEqual({
      ok: true,
      value: false,
    });
    const runtime = await invoke(host, 'plugin:app|host_runtime_version');
    expect(runtime.ok && String(runtime.value)).toMatch(/^\d+\.\d+\.\d+$/);
  });

  it('refuses what the grant table, the module list or the arguments do not allow', async () => {
    const cases: [string, object, string][] = [
      [
        'plugin:window|set_title',
        { label: 'main', value: 'x' },
        'Command plugin:window|set_title not allowed by ACL',
      ],
      ['plugin:shell|execute', {}, 'Command plugin:shell|execute not allowed by ACL'],
      ['plugin:nowhere|thing', {}, 'plugin nowhere not found'],
      ['plugin:window|fly', {}, 'Command plugin:window|fly not found'],
      ['git_rebase', {}, 'Command git_rebase not found'],
      ['plugin:shell|open', {}, 'command plugin:shell|open missing required key path'],
      ['plugin:shell|open', { path: 'file:///etc/passwd' }, 'outside the shell open scope'],
      ['plugin:window|minimize', { label: 'other' }, 'window "other" not found'],
    ];
    for (const [command, args, message] of cases) {
      const outcome = await invoke(host, command, args);
      expect(outcome.ok, command).toBe(false);
      expect(!outcome.ok && outcome.error, command).toContain(message);
    }
  });

  it('refuses bridge requests without the invocation key', async () => {
    const answers = await host.session.executeAsync<string[]>(`
      const done = arguments[0];
      const post = (headers) =>
        fetch('ipc://localhost/plugin%3Aapp%7Cversion', { method: 'POST', body: '{}', headers })
          .then(async (r) => r.status + ' ' + (await r.text()));
      Promise.all([
        post({ 'X-Vantor-Callback': '1', 'X-Vantor-Error': '2' }),
        post({ 'X-Vantor-Callback': '1', 'X-Vantor-Error': '2', 'X-Vantor-Invoke-Key': '00000000000000000000' }),
      ]).then(done);
    `);
    expect(answers).toEqual([
      '400 missing X-Vantor-Invoke-Key header',
      '403 invalid invocation key',
    ]);
  });

  it('keeps the key away from document scripts that replace fetch', async () => {
    const seen = await host.session.executeAsync<{ value: unknown; replacementCalls: number }>(`
      const done = arguments[0];
      const original = window.fetch;
      let replacementCalls = 0;
      window.fetch = (...args) => { replacementCalls += 1; return original(...args); };
      window.__VANTOR_HOST__.invoke('plugin:app|name').then((value) => {
        window.fetch = original;
        done({ value, replacementCalls });
      });
    `);
    expect(seen).toEqual({ value: 'Vantor Tarnhold', replacementCalls: 0 });
  });

  it('delivers emitted events to listeners until they unlisten', async () => {
    const delivered = await host.session.executeAsync<unknown[]>(`
      const done = arguments[0];
      const host = window.__VANTOR_HOST__;
      const received = [];
      const handler = host.transformCallback((event) => received.push(event));
      const pause = () => new Promise((r) => setTimeout(r, 200));
      (async () => {
        const id = await host.invoke('plugin:event|listen', { event: 'test://ping', target: { kind: 'Any' }, handler });
        await host.invoke('plugin:event|emit', { event: 'test://ping', payload: new Map([['n', 1]]) });
        await pause();
        await host.invoke('plugin:event|unlisten', { event: 'test://ping', eventId: id });
        await host.invoke('plugin:event|emit', { event: 'test://ping', payload: { n: 2 } });
        await pause();
        done(received.map((e) => ({ event: e.event, sameId: e.id === id, payload: e.payload })));
      })();
    `);
    expect(delivered).toEqual([{ event: 'test://ping', sameId: true, payload: { n: 1 } }]);
  });

  it('opens a clicked target="_blank" link with the system and nothing else', async () => {
    await host.session.execute(`
      document.body.insertAdjacentHTML('beforeend',
        '<a id="out" href="https://example.com/docs" target="_blank"><span id="inner">docs</span></a>' +
        '<a id="same" href="https://example.com/same"><span id="inner-same">same</span></a>');
    `);
    await host.session.click(await host.session.findElement('#inner'));
    await waitFor('the opener log', () => readLines(openerLog()).length > 0, 10_000);
    expect(readLines(openerLog())).toEqual(['https://example.com/docs']);

    await host.session.click(await host.session.findElement('#inner-same'));
    await new Promise((r) => setTimeout(r, 300));
    expect(await host.session.url()).toMatch(/^tarnhold:\/\/localhost\//);
    expect(readLines(openerLog())).toEqual(['https://example.com/docs']);
  });

  it('saves a file the page makes under a plain name, and stays on the page', async () => {
    mkdirSync(downloads());
    // The client moves from the entry page to its sign-in route once it has started.
    await waitFor('the sign-in route', async () => (await host.session.url()).endsWith('/login'));
    const before = await host.session.url();
    // As the client saves a log: a link to an in-memory file, clicked, the file released at once.
    await host.session.execute(`
      const address = URL.createObjectURL(new Blob(['12:00 INFO ready'], { type: 'text/plain' }));
      const link = document.createElement('a');
      link.href = address;
      link.download = '../../a1b2c3d-staging.log';
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(address), 0);
    `);
    const saved = join(downloads(), 'a1b2c3d-staging.log');
    await waitFor('the saved download', () => readLines(saved).length > 0, 10_000);
    expect(readFileSync(saved, 'utf8')).toBe('12:00 INFO ready');
    expect(readdirSync(logs).sort()).toEqual(['downloads', 'opener.log', 'window.log']);
    expect(await host.session.url()).toBe(before);
  });

  it('drags from the bare drag region but not from a button inside it', async () => {
    await host.session.execute(`
      document.body.insertAdjacentHTML('afterbegin',
        '<div id="bar" data-drag-region style="position:fixed;top:0;left:0;right:0;height:40px;z-index:9999">' +
        '<button id="button" style="margin-left:200px">x</button></div>');
    `);
    const bar = await host.session.findElement('#bar');
    const button = await host.session.findElement('#button');

    await host.session.pointer([
      { type: 'pointerMove', x: 0, y: 0, origin: button },
      { type: 'pointerDown', button: 0 },
      { type: 'pointerUp', button: 0 },
    ]);
    await new Promise((r) => setTimeout(r, 300));
    expect(readLines(windowLog())).toEqual([]);

    await host.session.pointer([
      { type: 'pointerMove', x: -500, y: 0, origin: bar },
      { type: 'pointerDown', button: 0 },
      { type: 'pointerUp', button: 0 },
    ]);
    await waitFor('a drag', () => readLines(windowLog()).length > 0, 10_000);
    expect(readLines(windowLog())).toEqual(['start_dragging']);

    // Past the double-click time, so the next press starts a new click count.
    await new Promise((r) => setTimeout(r, 800));
    await host.session.pointer([
      { type: 'pointerMove', x: -500, y: 0, origin: bar },
      { type: 'pointerDown', button: 0 },
      { type: 'pointerUp', button: 0 },
      { type: 'pointerDown', button: 0 },
      { type: 'pointerUp', button: 0 },
    ]);
    await waitFor(
      'a maximise toggle',
      () => readLines(windowLog()).includes('toggle_maximize'),
      10_000,
    );
    expect(readLines(windowLog())).toEqual(['start_dragging', 'start_dragging', 'toggle_maximize']);
  });
});

describe('the command bridge with its scheme blocked', () => {
  let host: RunningHost;

  beforeAll(async () => {
    host = await launchHost({ VANTOR_TEST_BLOCK_BRIDGE_SCHEME: '1' });
  });

  afterAll(async () => {
    await host?.stop();
  });

  it('falls back to the message channel with the same checks', async () => {
    expect(await invoke(host, 'plugin:app|version')).toEqual({ ok: true, value: '0.1.0' });
    const refused = await invoke(host, 'plugin:window|set_title', { label: 'main', value: 'x' });
    expect(refused).toEqual({
      ok: false,
      error: 'Command plugin:window|set_title not allowed by ACL',
    });
  });
});
