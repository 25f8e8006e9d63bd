import type { IncomingMessage, Server } from 'node:http';
import { setTimeout as delay } from 'node:timers/promises';
import { isDeploymentActive } from '../../sandbox/src/data/present';
import type { DeploymentRow } from '../../sandbox/src/data/rows';
import type { Actor } from '../../sandbox/src/domain/feed';
import type { Platform } from '../../sandbox/src/domain/platform';
import { ApiFailure } from '../../sandbox/src/http/api-failure';
import type { Account } from '../../sandbox/src/settings';
import { sampleTreeMemory, type TreeMemory } from './memory';
import { treeMemory } from './processes';
import { readLogState, showLog, type LogState } from './page-scripts';
import { signInAndOpen, type Engine, type LaunchedWindow } from './page-window';
import { round } from './stats';
import { pollUntil } from './wait';

/** How long the log streams between the two samples. */
export const LOG_GROWTH_MINUTES = 10;
/**
 * Simulated seconds the benchmark sandbox's runs watch their rollout (at pace 1, real seconds):
 * longer than sign-in, the first steps and the measurement together, so lines never stop.
 */
export const ROLLOUT_WATCH_SECONDS = 15 * 60;
/** How often the page is asked whether its log still follows and streams. */
const CHECK_EVERY_MS = 30_000;

export interface EngineLogGrowth {
  /** PSS of the whole process tree once the log's first rows were drawn. */
  first: TreeMemory;
  /** The same, after the log streamed for the measured minutes. */
  after: TreeMemory;
  growthPercent: number;
  linesAtFirst: number;
  linesAfter: number;
  /** Requests for the run's log between the two samples: each answers the whole log. */
  logFetches: number;
  /**
   * The tree's PSS at each check: a collected heap settles within minutes and then swings around
   * a level, while a leak keeps climbing to the end.
   */
  timeline: { atSecond: number; totalKiB: number }[];
  /** Growth in percent from the check halfway through to the second sample. */
  secondHalfGrowthPercent: number;
  /** The log still followed and streamed at every check and at the end. */
  followedThroughout: boolean;
  /** The checks at which it did not, with what the page said. */
  lapses: Lapse[];
}

export interface Lapse {
  /** Seconds after the first sample. */
  atSecond: number;
  streaming: boolean;
  following: boolean;
  path: string;
}

export interface LogGrowthResult {
  minutes: number;
  app: EngineLogGrowth;
  chromium: EngineLogGrowth;
  /** The app's growth over Chromium's; null when Chromium did not grow. */
  ratio: number | null;
}

/**
 * Starts a run as the signed-in user on the first of their environments that takes one; its
 * Deploy step then writes a line every quarter second for the rollout watch.
 */
export function startRun(platform: Platform, actor: Actor): DeploymentRow {
  const { store } = platform;
  const visible = platform.access.projectIdsOf(actor.user.id);
  const environments = store.environments.filter(
    (environment) =>
      visible.has(environment.project_id) &&
      environment.status !== 'destroyed' &&
      !store.deployments.in(environment.id).some(isDeploymentActive),
  );
  for (const environment of environments) {
    try {
      return platform.deployments.start({ environment, actor });
    } catch (error) {
      // An environment without a branch to deploy is passed over.
      if (!(error instanceof ApiFailure)) throw error;
    }
  }
  throw new Error('none of the signed-in account’s environments takes a deployment');
}

/** Counts the requests for the run's log from now until the returned function is called. */
function countLogFetches(server: Server, runId: string): () => number {
  let count = 0;
  const onRequest = (request: IncomingMessage) => {
    const path = new URL(request.url ?? '/', 'http://sandbox').pathname;
    if (request.method === 'GET' && path.endsWith(`/deployments/${runId}/logs`)) count += 1;
  };
  server.on('request', onRequest);
  return () => {
    server.off('request', onRequest);
    return count;
  };
}

const growth = (first: { totalKiB: number }, after: { totalKiB: number }) =>
  round(((after.totalKiB - first.totalKiB) / first.totalKiB) * 100, 1);

async function measureOne(
  window: LaunchedWindow,
  account: Account,
  platform: Platform,
  actor: Actor,
  server: Server,
): Promise<EngineLogGrowth> {
  try {
    const page = await window.attach();
    const run = startRun(platform, actor);
    try {
      const path = `/deployments/${run.id}`;
      await signInAndOpen(page, account, path);
      const read = () => page.run<LogState>(readLogState);
      const opened = await pollUntil(
        'the first rows of the live log',
        read,
        (state) => state.rowsDrawn > 0 && state.streaming,
        60_000,
        250,
      );
      await page.run(showLog);
      const first = await sampleTreeMemory(window.process.pid);
      const logFetches = countLogFetches(server, run.id);

      const begun = Date.now();
      const end = begun + LOG_GROWTH_MINUTES * 60_000;
      const lapses: Lapse[] = [];
      const timeline: EngineLogGrowth['timeline'] = [];
      const check = async () => {
        timeline.push({
          atSecond: Math.round((Date.now() - begun) / 1_000),
          totalKiB: treeMemory(window.process.pid).reduce((sum, p) => sum + p.pssKiB, 0),
        });
        const state = await read();
        if (state.path !== path || !state.streaming || !state.following) {
          const { streaming, following } = state;
          const atSecond = Math.round((Date.now() - begun) / 1_000);
          lapses.push({ atSecond, streaming, following, path: state.path });
        }
        return state;
      };
      while (Date.now() < end) {
        await delay(Math.min(CHECK_EVERY_MS, end - Date.now()));
        await check();
      }
      const closing = await check();
      const fetched = logFetches();
      const after = await sampleTreeMemory(window.process.pid);
      const halfway =
        timeline.find((point) => point.atSecond >= (LOG_GROWTH_MINUTES * 60) / 2) ?? first;
      return {
        first,
        after,
        growthPercent: growth(first, after),
        linesAtFirst: opened.linesShown ?? 0,
        linesAfter: closing.linesShown ?? 0,
        logFetches: fetched,
        timeline,
        secondHalfGrowthPercent: growth(halfway, after),
        followedThroughout: lapses.length === 0,
        lapses,
      };
    } finally {
      if (isDeploymentActive(run)) platform.deployments.cancel(run, actor);
    }
  } finally {
    await window.close();
  }
}

/**
 * Growth of each window's PSS while it shows a running deployment's page with the log
 * following, from the first drawn rows of the log to ten minutes of streamed lines later.
 */
export async function measureLogGrowth(
  launchers: Record<Engine, () => Promise<LaunchedWindow>>,
  account: Account,
  platform: Platform,
  server: Server,
  userId: string,
  log: (line: string) => void,
): Promise<LogGrowthResult> {
  const actor: Actor = {
    user: platform.store.users.require(userId),
    ip: '127.0.0.1',
    userAgent: 'vantor-bench',
  };
  // A run that failed in its build would never reach the streaming rollout.
  const failureRate = platform.failureRate;
  platform.failureRate = 0;
  try {
    log(`app: ${LOG_GROWTH_MINUTES} minutes of a live log`);
    const app = await measureOne(await launchers.app(), account, platform, actor, server);
    log(`app: ${app.growthPercent}% (${app.linesAtFirst} to ${app.linesAfter} lines)`);
    log(`Chromium: ${LOG_GROWTH_MINUTES} minutes of a live log`);
    const chromium = await measureOne(await launchers.chromium(), account, platform, actor, server);
    log(
      `Chromium: ${chromium.growthPercent}% (${chromium.linesAtFirst} to ${chromium.linesAfter} lines)`,
    );
    return {
      minutes: LOG_GROWTH_MINUTES,
      app,
      chromium,
      ratio: chromium.growthPercent > 0 ? round(app.growthPercent / chromium.growthPercent) : null,
    };
  } finally {
    platform.failureRate = failureRate;
  }
}
