import type { Account } from '../../sandbox/src/settings';
import {
  openRoute,
  readScreenState,
  readStartUpMarks,
  signIn,
  type ScreenState,
  type StartUpMarks,
} from './page-scripts';
import type { Started } from './processes';
import { pollUntil } from './wait';

export type Engine = 'app' | 'chromium';

/** A page that automation is attached to. */
export interface PageWindow {
  /** Runs a function body from page-scripts in the page and answers what it returns. */
  run<T>(body: string): Promise<T>;
}

/** A window started by this run, with automation not yet attached. */
export interface LaunchedWindow {
  readonly engine: Engine;
  readonly process: Started;
  /** Attaches automation to the window's page; at most once. */
  attach(): Promise<PageWindow>;
  /** Ends the window, its helper processes and its automation, and removes its profile. */
  close(): Promise<void>;
}

export const PULL_REQUEST_LIST_PATH = '/pull-requests';

export async function waitForSignInScreen(
  page: PageWindow,
  timeoutMs = 30_000,
): Promise<StartUpMarks> {
  try {
    return await pollUntil(
      'the sign-in screen',
      () => page.run<StartUpMarks>(readStartUpMarks),
      (marks) => marks.signInPainted !== null,
      timeoutMs,
    );
  } catch (error) {
    const state = await page.run<ScreenState>(readScreenState).catch(() => null);
    const shown = state ? `${state.path} "${state.text}"` : 'nothing that could be read';
    const why = error instanceof Error ? error.message : String(error);
    throw new Error(`${why}; on screen: ${shown}`, { cause: error });
  }
}

/** Signs in through the form and moves the client's router to `path`. */
export async function signInAndOpen(
  page: PageWindow,
  account: Account,
  path: string,
): Promise<void> {
  await waitForSignInScreen(page);
  await page.run(signIn(account.email, account.password));
  await pollUntil(
    'the signed-in start screen',
    () => page.run<ScreenState>(readScreenState),
    (state) => state.path !== '/login',
  );
  await page.run(openRoute(path));
}

/**
 * Signs in through the form and opens the pull request list. Answers what is on screen: the
 * list with its rows, or, while the list screen is not built, whatever that route shows.
 */
export async function openPullRequestList(
  page: PageWindow,
  account: Account,
): Promise<ScreenState> {
  await signInAndOpen(page, account, PULL_REQUEST_LIST_PATH);
  try {
    return await pollUntil(
      'rows of the pull request list',
      () => page.run<ScreenState>(readScreenState),
      (state) => state.listRows > 0,
      15_000,
    );
  } catch {
    return page.run<ScreenState>(readScreenState);
  }
}

export function describeScreen(state: ScreenState): string {
  if (state.listRows > 0) return `the pull request list (${state.listRows} rows drawn)`;
  const heading = state.heading ? `"${state.heading}"` : 'no heading';
  return `${state.path} without list rows (${heading}): the list screen is not there yet`;
}
