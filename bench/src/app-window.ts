import { WebDriverSession } from '../../e2e/desktop/support/webdriver';
import { freshHome } from './fresh-home';
import { accepts, freePort } from './net';
import type { LaunchedWindow, PageWindow } from './page-window';
import { start, stopTree, type Started } from './processes';
import { pollUntil } from './wait';

/**
 * Starts the desktop app on a first start (nothing kept from earlier runs). WebKitWebDriver
 * attaches only when asked, through the engine's inspector server, so nothing drives the
 * window while it starts.
 */
export async function launchAppWindow(
  hostBinary: string,
  extraEnv: Record<string, string> = {},
): Promise<LaunchedWindow> {
  const home = freshHome('app');
  const inspectorPort = await freePort();
  const app = start(hostBinary, ['--automation'], {
    env: {
      ...process.env,
      ...home.env,
      WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${inspectorPort}`,
      NO_COLOR: '1',
      ...extraEnv,
    },
    stdio: 'ignore',
  });
  let driver: Started | undefined;
  return {
    engine: 'app',
    process: app,
    async attach(): Promise<PageWindow> {
      await pollUntil('the engine inspector server', () => accepts(inspectorPort), Boolean);
      const driverPort = await freePort();
      driver = start(
        'WebKitWebDriver',
        [`--port=${driverPort}`, `--target=127.0.0.1:${inspectorPort}`],
        { stdio: 'ignore' },
      );
      const driverUrl = `http://127.0.0.1:${driverPort}`;
      await pollUntil(
        'WebKitWebDriver',
        async () => (await fetch(`${driverUrl}/status`)).ok,
        Boolean,
      );
      const attached = await WebDriverSession.create(driverUrl);
      return { run: <T>(body: string) => attached.execute<T>(body) };
    },
    async close() {
      // The app goes first: attached to a running browser, the driver's own session end waits
      // about a minute for it to go away.
      await stopTree(app);
      if (driver) await stopTree(driver);
      home.remove();
    },
  };
}
