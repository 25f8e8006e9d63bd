import { setTimeout as delay } from 'node:timers/promises';
import type { Platform } from '../../sandbox/src/domain/platform';
import type { Account } from '../../sandbox/src/settings';
import { launchChromium, playwrightPage, WINDOW_SIZE } from './chromium-window';
import { describeScreen, openPullRequestList } from './page-window';
import { longestIn, readLongTasks, readPageTime, watchPage, type LongTask } from './page-watch';
import { realtimeEvents } from './realtime-events';
import { pollUntil } from './wait';

const RATE_PER_SECOND = 1_000;
const SECONDS = 10;
/** Time left after a round of events for the fetches it causes. */
const SETTLE_MS = 3_000;
/** How long the page may take to take in the events it is behind on, once the load ends. */
const CATCH_UP_MS = 60_000;

export interface RealtimeLoadResult {
  screen: string;
  eventsSent: number;
  /** Realtime messages Chromium took from its socket, by the end of the catch-up time. */
  messagesReceived: number;
  /**
   * From the start of the load until Chromium had taken in every event, or null when it had not
   * within the catch-up time. A page that cannot keep up stops reading, and the events wait in
   * the server's socket.
   */
  absorbedInMs: number | null;
  longestTaskMs: number | null;
  longTasks: number;
  /** Fetches per address while nothing happens, over the same settling time. */
  quietFetches: Record<string, number>;
  /** Fetches per address after one event of each kind: what one round of invalidations costs. */
  oneRoundFetches: Record<string, number>;
  /** Fetches per address in each second of the load, then everything after it. */
  loadFetchesPerSecond: Record<string, number[]>;
  /** Per address, the most fetches in one second (one burst) of the load. */
  worst: { address: string; perSecond: number; oneRound: number }[];
  /** At most one fetch per address per burst: each address is one query key here. */
  fetchesWithinBudget: boolean;
}

const tally = (addresses: string[]) =>
  addresses.reduce<Record<string, number>>(
    (counts, address) => ({ ...counts, [address]: (counts[address] ?? 0) + 1 }),
    {},
  );

/**
 * 1,000 realtime events a second for 10 s reaching a signed-in Chromium showing the pull
 * request list: how soon it takes them all in, the longest main-thread task, and how many
 * fetches the invalidations cause in each second (one burst of 1,000 events, sent evenly),
 * beside what a single round of one event of each kind causes.
 */
export async function measureRealtimeLoad(
  origin: string,
  account: Account,
  platform: Platform,
  userId: string,
): Promise<RealtimeLoadResult> {
  const events = realtimeEvents(platform, userId);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage({ viewport: WINDOW_SIZE });
    await watchPage(page);
    const fetches: { at: number; address: string }[] = [];
    page.on('request', (request) => {
      const url = new URL(request.url());
      if (request.method() === 'GET' && url.origin === origin && url.pathname.startsWith('/api/')) {
        fetches.push({ at: Date.now(), address: url.pathname + url.search });
      }
    });
    let messages = 0;
    page.on('websocket', (socket) => socket.on('framereceived', () => (messages += 1)));
    await page.goto(`${origin}/`);
    const view = playwrightPage(page);
    const screen = await openPullRequestList(view, account);
    await delay(SETTLE_MS);

    const fetchesBetween = (from: number, to: number) =>
      fetches.filter((fetch) => fetch.at >= from && fetch.at < to).map((fetch) => fetch.address);

    const quietFrom = Date.now();
    await delay(SETTLE_MS);
    const quietFetches = tally(fetchesBetween(quietFrom, Date.now()));

    const roundFrom = Date.now();
    for (let kind = 0; kind < events.kinds; kind += 1) events.publishNext();
    await delay(SETTLE_MS);
    const oneRoundFetches = tally(fetchesBetween(roundFrom, Date.now()));

    const pageFrom = await view.run<number>(readPageTime);
    const messagesBefore = messages;
    const loadFrom = Date.now();
    const total = RATE_PER_SECOND * SECONDS;
    let sent = 0;
    while (sent < total) {
      const due = Math.min(total, Math.floor(((Date.now() - loadFrom) * RATE_PER_SECOND) / 1_000));
      for (; sent < due; sent += 1) events.publishNext();
      await delay(2);
    }
    const received = () => messages - messagesBefore;
    let absorbedInMs: number | null = null;
    try {
      await pollUntil(
        'every event to arrive',
        () => Promise.resolve(received()),
        (n) => n >= total,
        CATCH_UP_MS,
      );
      absorbedInMs = Date.now() - loadFrom;
    } catch {
      // Reported as not absorbed, with the count that did arrive.
    }
    await delay(SETTLE_MS);
    const loadTo = Date.now();
    const pageTo = await view.run<number>(readPageTime);
    const longTasks = await view.run<LongTask[]>(readLongTasks);

    const loadFetchesPerSecond: Record<string, number[]> = {};
    for (let second = 0; second <= SECONDS; second += 1) {
      const from = loadFrom + second * 1_000;
      const to = second < SECONDS ? from + 1_000 : loadTo;
      for (const [address, count] of Object.entries(tally(fetchesBetween(from, to)))) {
        loadFetchesPerSecond[address] ??= Array<number>(SECONDS + 1).fill(0);
        loadFetchesPerSecond[address][second] = count;
      }
    }
    const worst = Object.entries(loadFetchesPerSecond)
      .map(([address, perSecond]) => ({
        address,
        perSecond: Math.max(...perSecond.slice(0, SECONDS)),
        oneRound: oneRoundFetches[address] ?? 0,
      }))
      .sort((a, b) => b.perSecond - a.perSecond);
    return {
      screen: describeScreen(screen),
      eventsSent: total,
      messagesReceived: received(),
      absorbedInMs,
      ...longestIn(longTasks, pageFrom, pageTo),
      quietFetches,
      oneRoundFetches,
      loadFetchesPerSecond,
      worst,
      fetchesWithinBudget: worst.every((entry) => entry.perSecond <= 1),
    };
  } finally {
    await browser.close();
  }
}
