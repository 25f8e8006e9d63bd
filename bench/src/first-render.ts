import { setTimeout as delay } from 'node:timers/promises';
import type { Account } from '../../sandbox/src/settings';
import { launchChromium, playwrightPage, WINDOW_SIZE } from './chromium-window';
import { IDLE_ROUTES } from './idle-cpu';
import { openRoute, readScreenState, signIn, type ScreenState } from './page-scripts';
import { waitForSignInScreen } from './page-window';
import { longestIn, readLongTasks, readPageTime, watchPage, type LongTask } from './page-watch';
import { pollUntil } from './wait';

/** How long after the route change a screen's work still counts as its first render. */
const RENDER_WINDOW_MS = 2_000;
/** The budget of the longest task in a screen's first render. */
export const FIRST_RENDER_TASK_BUDGET_MS = 100;

export interface FirstRender {
  /** The route, or "sign-in" for the signed-in shell's start after the form is sent. */
  route: string;
  /** null when no task reached 50 ms, the longtask threshold. */
  longestTaskMs: number | null;
  longTasks: number;
}

export interface FirstRenderResult {
  screens: FirstRender[];
}

/**
 * In Chromium: the longest main-thread task from signing in to the start screen, and from each
 * main screen's route change to two seconds after, each screen opened for the first time.
 */
export async function measureFirstRender(
  origin: string,
  account: Account,
): Promise<FirstRenderResult> {
  const browser = await launchChromium();
  try {
    const page = await browser.newPage({ viewport: WINDOW_SIZE });
    await watchPage(page);
    await page.goto(`${origin}/`);
    const view = playwrightPage(page);
    await waitForSignInScreen(view);
    const measureFrom = async (from: number): Promise<LongTask[]> => {
      await delay(RENDER_WINDOW_MS);
      const tasks = await view.run<LongTask[]>(readLongTasks);
      return tasks.filter((task) => task.start + task.duration >= from);
    };
    const screens: FirstRender[] = [];
    const sentAt = await view.run<number>(readPageTime);
    await view.run(signIn(account.email, account.password));
    await pollUntil(
      'the signed-in start screen',
      () => view.run<ScreenState>(readScreenState),
      (state) => state.path !== '/login',
    );
    const signInTasks = await measureFrom(sentAt);
    screens.push({ route: 'sign-in', ...longestIn(signInTasks, sentAt, Infinity) });
    for (const route of IDLE_ROUTES.filter((path) => path !== '/login' && path !== '/')) {
      const openedAt = await view.run<number>(readPageTime);
      await view.run(openRoute(route));
      screens.push({ route, ...longestIn(await measureFrom(openedAt), openedAt, Infinity) });
    }
    return { screens };
  } finally {
    await browser.close();
  }
}
