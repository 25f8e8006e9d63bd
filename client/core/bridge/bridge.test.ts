import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  chooseFolder,
  copyText,
  currentWindow,
  DesktopUnavailableError,
  getAppInfo,
  getHostRuntimeVersion,
  invokeGit,
  isDesktop,
  onGitProgress,
  openExternal,
  windowControls,
} from './index';
import type { HostBridge } from './host-bridge';

type Invoke = (command: string, args?: object) => Promise<unknown>;

/** Installs a fake host whose commands answer through `answer`. */
function installHost(answer: Invoke) {
  const callbacks = new Map<number, (data: unknown) => void>();
  let next = 1;
  const invoke = vi.fn(answer);
  const host = {
    invoke,
    transformCallback: (callback: (data: unknown) => void) => {
      callbacks.set(next, callback);
      return next++;
    },
    unregisterCallback: (id: number) => callbacks.delete(id),
    metadata: { currentWindow: { label: 'main' } },
    os: { platform: 'linux' },
  };
  window.__VANTOR_HOST__ = host as unknown as HostBridge;
  return { invoke, callbacks };
}

function setClipboard(clipboard: Partial<Clipboard> | undefined) {
  Object.defineProperty(navigator, 'clipboard', { value: clipboard, configurable: true });
}

// Server-provided addresses reach openExternal: a script or a file is refused before the host
// or the browser sees it.
const OPENABLE = ['mailto:dev@brindlecove.dev', 'tel:5551234', 'http://example.com/a'];

async function expectOnlyOpenable() {
  for (const address of [
    'file:///etc/passwd',
    'javascript:alert(1)',
    'data:text/html,<b>x</b>',
    'ssh://host/x',
    'tarnhold://localhost/index.html',
    'not an address',
  ]) {
    await expect(openExternal(address), address).rejects.toThrow(/web, mail and phone/);
  }
  for (const address of OPENABLE) await openExternal(address);
}

afterEach(() => {
  delete window.__VANTOR_HOST__;
  setClipboard(undefined);
  vi.restoreAllMocks();
});

describe('outside the desktop host', () => {
  it('reports no host and falls back to browser behaviour or neutral results', async () => {
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    expect(isDesktop()).toBe(false);
    await openExternal('https://example.com');
    expect(open).toHaveBeenCalledWith('https://example.com', '_blank', 'noopener,noreferrer');
    open.mockClear();
    await expectOnlyOpenable();
    expect(open.mock.calls.map(([address]) => address)).toEqual(OPENABLE);
    expect(currentWindow()).toBeNull();
    expect(windowControls.minimize()).toBe(false);
    expect(windowControls.close()).toBe(false);
    expect(await windowControls.isMaximized()).toBe(false);
    expect(await chooseFolder('Pick')).toBeNull();
    expect(await getHostRuntimeVersion()).toBeNull();
    const info = await getAppInfo();
    expect(info).toEqual({
      version: '0.1.0',
      platform: expect.any(String) as string,
      native: false,
    });
    expect(info.platform).not.toBe('');
  });

  it('copies with the browser clipboard and says false when there is none', async () => {
    const writeText = vi.fn(() => Promise.resolve());
    setClipboard({ writeText });
    expect(await copyText('abc')).toBe(true);
    expect(writeText).toHaveBeenCalledWith('abc');
    setClipboard({ writeText: () => Promise.reject(new Error('denied')) });
    expect(await copyText('abc')).toBe(false);
    setClipboard(undefined);
    expect(await copyText('abc')).toBe(false);
  });

  it('refuses git with DesktopUnavailableError and ignores progress', async () => {
    const failure = await invokeGit('git_status').catch((e: unknown) => e);
    expect(failure).toBeInstanceOf(DesktopUnavailableError);
    expect((failure as Error).message).toBe(
      'Git is only available in the Vantor Tarnhold desktop app.',
    );
    expect((failure as Error).name).toBe('DesktopUnavailableError');
    const stop = onGitProgress(() => undefined);
    expect(() => stop()).not.toThrow();
  });
});

describe('inside the desktop host', () => {
  beforeEach(() => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  });

  it('sends window commands for the current window', async () => {
    const { invoke } = installHost((command) =>
      Promise.resolve(command === 'plugin:window|is_maximized' ? true : null),
    );
    expect(isDesktop()).toBe(true);
    expect(currentWindow()).toEqual({ label: 'main' });
    expect(windowControls.toggleMaximize()).toBe(true);
    expect(windowControls.startDragging()).toBe(true);
    expect(await windowControls.isMaximized()).toBe(true);
    expect(invoke.mock.calls).toEqual([
      ['plugin:window|toggle_maximize', { label: 'main' }],
      ['plugin:window|start_dragging', { label: 'main' }],
      ['plugin:window|is_maximized', { label: 'main' }],
    ]);
  });

  it('opens addresses with the shell, falling back to a new context when refused', async () => {
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    const { invoke } = installHost((_, args) =>
      (args as { path: string }).path.includes('refused')
        ? Promise.reject(new Error('outside the shell open scope'))
        : Promise.resolve(null),
    );
    await openExternal('https://example.com');
    expect(invoke).toHaveBeenCalledWith('plugin:shell|open', { path: 'https://example.com' });
    expect(open).not.toHaveBeenCalled();
    await openExternal('https://refused.example');
    expect(open).toHaveBeenCalledWith('https://refused.example', '_blank', 'noopener,noreferrer');
  });

  it('hands the host nothing but web, mail and phone addresses', async () => {
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    const { invoke } = installHost(() => Promise.resolve(null));
    await expectOnlyOpenable();
    expect(invoke.mock.calls.map(([, args]) => (args as { path: string }).path)).toEqual(OPENABLE);
    expect(open).not.toHaveBeenCalled();
  });

  it('copies with the host clipboard, then the browser one when the host fails', async () => {
    const writeText = vi.fn(() => Promise.resolve());
    setClipboard({ writeText });
    installHost(() => Promise.resolve(null));
    expect(await copyText('abc')).toBe(true);
    expect(writeText).not.toHaveBeenCalled();
    installHost(() => Promise.reject(new Error('no clipboard')));
    expect(await copyText('abc')).toBe(true);
    expect(writeText).toHaveBeenCalledWith('abc');
  });

  it('reads the app info from the host, keeping native true when that fails', async () => {
    installHost(() => Promise.resolve('0.1.0'));
    expect(await getAppInfo()).toEqual({ version: '0.1.0', platform: 'linux', native: true });
    installHost(() => Promise.reject(new Error('gone')));
    const info = await getAppInfo();
    expect(info.native).toBe(true);
    expect(info.version).toBe('0.1.0');
    expect(await getHostRuntimeVersion()).toBeNull();
  });

  it('chooses a folder, giving null when cancelled or failing', async () => {
    const { invoke } = installHost(() => Promise.resolve('/home/dev/repo'));
    expect(await chooseFolder('Pick', '/home/dev')).toBe('/home/dev/repo');
    expect(invoke).toHaveBeenCalledWith('plugin:dialog|open', {
      options: { directory: true, multiple: false, title: 'Pick', defaultPath: '/home/dev' },
    });
    installHost(() => Promise.resolve(null));
    expect(await chooseFolder('Pick')).toBeNull();
    installHost(() => Promise.reject(new Error('boom')));
    expect(await chooseFolder('Pick')).toBeNull();
  });

  it('turns every git failure into { code, message }', async () => {
    const cases: [unknown, { code: string; message: string }][] = [
      [
        { code: 'NOT_A_REPOSITORY', message: 'not a git repository' },
        { code: 'NOT_A_REPOSITORY', message: 'not a git repository' },
      ],
      ['fatal: bad revision', { code: 'GIT_ERROR', message: 'fatal: bad revision' }],
      [new Error('spawn failed'), { code: 'GIT_ERROR', message: 'spawn failed' }],
    ];
    for (const [failure, expected] of cases) {
      // The host rejects with whatever the command failed with, not only Errors.
      // eslint-disable-next-line @typescript-eslint/prefer-promise-reject-errors
      installHost(() => Promise.reject(failure));
      await expect(invokeGit('git_status', { path: '/repo' })).rejects.toEqual(expected);
    }
    installHost(() => Promise.reject(new DesktopUnavailableError('Git')));
    await expect(invokeGit('git_status')).rejects.toBeInstanceOf(DesktopUnavailableError);
  });

  it('delivers git progress payloads until unsubscribed, even before listen answered', async () => {
    let resolveListen: (id: number) => void = () => undefined;
    const { invoke, callbacks } = installHost((command) =>
      command === 'plugin:event|listen'
        ? new Promise((resolve) => (resolveListen = resolve))
        : Promise.resolve(null),
    );
    const seen: unknown[] = [];
    const stop = onGitProgress((payload) => seen.push(payload));
    const [, listenArgs] = invoke.mock.calls[0] as [string, { handler: number; event: string }];
    expect(listenArgs.event).toBe('git://progress');
    callbacks.get(listenArgs.handler)?.({ event: 'git://progress', id: 7, payload: { done: 1 } });
    expect(seen).toEqual([{ done: 1 }]);

    stop();
    resolveListen(7);
    await vi.waitFor(() =>
      expect(invoke).toHaveBeenCalledWith('plugin:event|unlisten', {
        event: 'git://progress',
        eventId: 7,
      }),
    );
    expect(callbacks.has(listenArgs.handler)).toBe(false);
  });
});
