import { randomUUID } from 'node:crypto';
import { setTimeout as delay } from 'node:timers/promises';
import type { Browser } from '@playwright/test';
import type { Account } from '../../sandbox/src/settings';
import { launchChromium, playwrightPage, WINDOW_SIZE } from './chromium-window';
import {
  LIST_ROW_SELECTOR,
  openRoute,
  readScreenState,
  signIn,
  type ScreenState,
} from './page-scripts';
import { describeScreen, PULL_REQUEST_LIST_PATH, waitForSignInScreen } from './page-window';
import { longestIn, watchPage, type LongTask } from './page-watch';
import { median, round } from './stats';
import { pollUntil } from './wait';

const ROW_HEIGHT = 60;
const RUNS = 3;

export interface ListRender {
  /** Pull requests in the list's answer. */
  rows: number;
  /** Rows the list holds, from its scroll height. */
  rowsInList: number;
  /** Rows present in the page (the list draws only those near the viewport). */
  rowsDrawn: number;
  /** From the list's answer (or, when none was fetched, the route change) to the rows' paint. */
  toFirstRenderMs: number;
  from: 'answer' | 'route change';
  longestTaskMs: number | null;
  longTasks: number;
}

export type ListRowsResult =
  { skipped: string } | { hundred: ListRender; thousand: ListRender; runs: number; ratio: number };

interface PageReadings {
  openedAt: number;
  rowsPaintedAt: number;
  answerEnds: number[];
  rowsDrawn: number;
  listHeight: number;
  longTasks: LongTask[];
}

const readReadings = `
  const bench = window.__bench;
  const answerEnds = performance
    .getEntriesByType('resource')
    .filter((entry) => new URL(entry.name).pathname === '/api/v1/pull-requests')
    .map((entry) => entry.responseEnd)
    .filter((end) => end >= bench.openedAt && end <= bench.rowsPaintedAt);
  const list = document.querySelector('section[aria-label="Pull requests"]');
  const heights = [...(list ? list.querySelectorAll('*') : [])].map((node) => node.scrollHeight);
  return {
    openedAt: bench.openedAt,
    rowsPaintedAt: bench.rowsPaintedAt,
    answerEnds,
    rowsDrawn: document.querySelectorAll(${JSON.stringify(LIST_ROW_SELECTOR)}).length,
    listHeight: Math.max(0, ...heights),
    longTasks: bench.longTasks,
  };`;

/** `count` open pull requests made from the records of a real answer. */
function grown(items: Record<string, unknown>[], count: number): Record<string, unknown>[] {
  if (items.length === 0) throw new Error('the sandbox answered no pull requests to copy');
  return Array.from({ length: count }, (_, i) => ({
    ...items[i % items.length],
    id: randomUUID(),
    number: 100_000 + i,
    status: 'open',
    draft: false,
    merged_at: null,
    closed_at: null,
  }));
}

async function renderList(
  browser: Browser,
  origin: string,
  account: Account,
  count: number,
): Promise<ListRender | ScreenState> {
  const page = await browser.newPage({ viewport: WINDOW_SIZE });
  try {
    await watchPage(page);
    await page.route(
      (url) => url.pathname === '/api/v1/pull-requests',
      async (route) => {
        if (route.request().method() !== 'GET') return route.fallback();
        const response = await route.fetch();
        const answer = (await response.json()) as { items: Record<string, unknown>[] };
        const items = grown(answer.items, count);
        await route.fulfill({ response, json: { items, total: count, page: 1, has_more: false } });
      },
    );
    await page.goto(`${origin}/`);
    const view = playwrightPage(page);
    await waitForSignInScreen(view);
    await view.run(signIn(account.email, account.password));
    await pollUntil(
      'the signed-in start screen',
      () => view.run<ScreenState>(readScreenState),
      (state) => state.path !== '/login',
    );
    await view.run(
      `window.__bench.openedAt = performance.now();${openRoute(PULL_REQUEST_LIST_PATH)}`,
    );
    try {
      await pollUntil(
        'the first rows of the list',
        () => view.run<number | null>('return window.__bench.rowsPaintedAt;'),
        (at) => at !== null,
        20_000,
      );
    } catch {
      return await view.run<ScreenState>(readScreenState);
    }
    // Work the first render leaves behind (effects, the virtualiser's measuring) counts too.
    await delay(1_000);
    const readings = await view.run<PageReadings>(readReadings);
    const answeredAt = readings.answerEnds.length > 0 ? Math.max(...readings.answerEnds) : null;
    return {
      rows: count,
      rowsInList: Math.round(readings.listHeight / ROW_HEIGHT),
      rowsDrawn: readings.rowsDrawn,
      toFirstRenderMs: Math.round(readings.rowsPaintedAt - (answeredAt ?? readings.openedAt)),
      from: answeredAt === null ? 'route change' : 'answer',
      ...longestIn(readings.longTasks, readings.openedAt, readings.rowsPaintedAt + 1_000),
    };
  } finally {
    await page.close();
  }
}

const isRender = (value: ListRender | ScreenState): value is ListRender => 'rowsInList' in value;

/** The median run by time, with the longest task of all runs. */
function medianRun(runs: ListRender[]): ListRender {
  const middle = median(runs.map((run) => run.toFirstRenderMs));
  const closest = runs.reduce((best, run) =>
    Math.abs(run.toFirstRenderMs - middle) < Math.abs(best.toFirstRenderMs - middle) ? run : best,
  );
  const longest = runs.map((run) => run.longestTaskMs ?? 0);
  return {
    ...closest,
    toFirstRenderMs: middle,
    longestTaskMs: Math.max(...longest) > 0 ? Math.max(...longest) : null,
  };
}

/**
 * The pull request list answering 1,000 pull requests against the same list answering 100,
 * in Chromium: time from the answer to the first painted rows, and the longest task.
 */
export async function measureListRows(origin: string, account: Account): Promise<ListRowsResult> {
  const browser = await launchChromium();
  try {
    const runs: Record<'hundred' | 'thousand', ListRender[]> = { hundred: [], thousand: [] };
    for (let run = 0; run < RUNS; run += 1) {
      for (const [size, count] of [
        ['hundred', 100],
        ['thousand', 1_000],
      ] as const) {
        const outcome = await renderList(browser, origin, account, count);
        if (!isRender(outcome)) return { skipped: describeScreen(outcome) };
        runs[size].push(outcome);
      }
    }
    const hundred = medianRun(runs.hundred);
    const thousand = medianRun(runs.thousand);
    return {
      hundred,
      thousand,
      runs: RUNS,
      ratio: round(thousand.toFirstRenderMs / Math.max(1, hundred.toFirstRenderMs)),
    };
  } finally {
    await browser.close();
  }
}
