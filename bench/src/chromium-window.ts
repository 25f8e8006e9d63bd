import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { chromium, type Browser, type Page } from '@playwright/test';
import { DevToolsPage } from './devtools-page';
import { freshHome } from './fresh-home';
import type { LaunchedWindow, PageWindow } from './page-window';
import { start, stopTree } from './processes';
import { pollUntil } from './wait';

export const CHROMIUM_BINARY = '/usr/bin/chromium';
export const CHROMIUM_FLAGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];
/** The desktop app's window size. */
export const WINDOW_SIZE = { width: 1536, height: 1024 };

export function playwrightPage(page: Page): PageWindow {
  return { run: <T>(body: string) => page.evaluate<T>(`(() => {${body}})()`) };
}

/**
 * Starts Chromium as an app window on the address, with a fresh profile, the way a user would
 * start it. Nothing attaches until asked, and then only to the page, over the DevTools port.
 */
export function launchChromiumWindow(url: string): LaunchedWindow {
  const home = freshHome('chromium');
  const profile = join(home.path, 'profile');
  const browserProcess = start(
    CHROMIUM_BINARY,
    [
      ...CHROMIUM_FLAGS,
      `--user-data-dir=${profile}`,
      '--remote-debugging-port=0',
      `--window-size=${WINDOW_SIZE.width},${WINDOW_SIZE.height}`,
      '--window-position=0,0',
      `--app=${url}`,
    ],
    { env: { ...process.env, ...home.env }, stdio: 'ignore' },
  );
  let page: DevToolsPage | undefined;
  return {
    engine: 'chromium',
    process: browserProcess,
    async attach(): Promise<PageWindow> {
      const port = await pollUntil(
        'the DevTools port',
        () => Promise.resolve(readFileSync(join(profile, 'DevToolsActivePort'), 'utf8')),
        (contents) => /^\d+\n/.test(contents),
      );
      page = await DevToolsPage.attach(Number(port.split('\n')[0]), url);
      return page;
    },
    async close() {
      page?.close();
      await stopTree(browserProcess);
      home.remove();
    },
  };
}

/** Chromium under Playwright, for what is measured in Chromium alone; its home goes with it. */
export async function launchChromium(): Promise<Browser> {
  const home = freshHome('chromium');
  try {
    const browser = await chromium.launch({
      executablePath: CHROMIUM_BINARY,
      args: CHROMIUM_FLAGS,
      headless: false,
      env: { ...process.env, ...home.env },
    });
    browser.once('disconnected', () => home.remove());
    return browser;
  } catch (error) {
    home.remove();
    throw error;
  }
}
