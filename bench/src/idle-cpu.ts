import { readFileSync } from 'node:fs';
import { setTimeout as delay } from 'node:timers/promises';
import { isDeploymentActive } from '../../sandbox/src/data/present';
import type { Actor } from '../../sandbox/src/domain/feed';
import type { Platform } from '../../sandbox/src/domain/platform';
import type { Account } from '../../sandbox/src/settings';
import { compareVariants, ENGINE_VARIANTS, type EngineVariant } from './engine-variants';
import { startRun } from './log-growth';
import { openRoute, readScreenState, signIn, type ScreenState } from './page-scripts';
import { waitForSignInScreen, type Engine, type LaunchedWindow } from './page-window';
import { descendants } from './processes';
import { round } from './stats';
import { pollUntil } from './wait';

/** How long each screen is watched with nobody touching it. */
export const IDLE_SECONDS = Number(process.env.BENCH_IDLE_SECONDS ?? '15');
/** Time a screen gets to load and finish its entrance before the watch starts. */
const SETTLE_MS = 4_000;
/** The sign-in screen and the main screens after signing in, in the order a person might go. */
export const IDLE_ROUTES = (
  process.env.BENCH_IDLE_ROUTES ??
  '/login,/,/projects,/repositories,/pull-requests,/issues,/reviews,/deployments,/environments,/activity,/settings/general'
).split(',');
/** The most of one core an idle screen may take, in percent. */
export const IDLE_CORE_BUDGET_PERCENT = 5;

/** Clock ticks a second of /proc's CPU times (USER_HZ, 100 on Linux). */
const TICKS_PER_SECOND = 100;

/** User and system CPU time, in ticks, a process has used; 0 once it has gone. */
function cpuTicks(pid: number): number {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return Number(fields[11]) + Number(fields[12]);
  } catch {
    return 0;
  }
}

function treeTicks(root: number): Map<number, number> {
  return new Map([root, ...descendants(root)].map((pid) => [pid, cpuTicks(pid)]));
}

/** The display server's process, whose drawing for the window counts apart from the tree. */
function displayServerPid(): number | null {
  const display = process.env.DISPLAY?.replace(/^:/, '').split('.')[0];
  try {
    const lock = readFileSync(`/tmp/.X${display}-lock`, 'utf8').trim();
    return Number(lock) || null;
  } catch {
    return null;
  }
}

export interface IdleScreen {
  route: string;
  /** What was on screen: its path and first heading. */
  shown: string;
  /** CPU time of the window's whole process tree over the watch, in percent of one core. */
  treePercent: number;
  /** The display server's CPU time over the same watch, in percent of one core. */
  displayPercent: number | null;
  /** Whether the page saw itself visible and focused. */
  visible: boolean;
  focused: boolean;
}

export interface IdleCpuResult {
  seconds: number;
  /** The app with each engine variant alone on the sign-in screen, when the run compares them. */
  variants: { name: string; screen: IdleScreen }[];
  app: IdleScreen[];
  chromium: IdleScreen[];
  /** Per route: the app's figure over Chromium's (null where Chromium took nothing). */
  ratios: { route: string; ratio: number | null }[];
}

interface PageFacts extends ScreenState {
  visible: boolean;
  focused: boolean;
}

const readFacts = `
  const state = (() => {${readScreenState}})();
  return { ...state, visible: document.visibilityState === 'visible', focused: document.hasFocus() };`;

async function watch(pid: number, seconds: number) {
  const display = displayServerPid();
  const before = treeTicks(pid);
  const displayBefore = display === null ? 0 : cpuTicks(display);
  await delay(seconds * 1000);
  const after = treeTicks(pid);
  const displayAfter = display === null ? 0 : cpuTicks(display);
  // A process that started during the watch counts from zero; one that ended is not seen.
  let ticks = 0;
  for (const [p, now] of after) ticks += now - (before.get(p) ?? 0);
  const percent = (t: number) => round((t / TICKS_PER_SECOND / seconds) * 100);
  return {
    treePercent: percent(ticks),
    displayPercent: display === null ? null : percent(displayAfter - displayBefore),
  };
}

/** The sandbox, for a deployment that runs while each window is watched. */
export interface IdleSandbox {
  platform: Platform;
  actor: Actor;
}

async function measureEngine(
  window: LaunchedWindow,
  account: Account,
  sandbox: IdleSandbox,
  routes: readonly string[] = IDLE_ROUTES,
): Promise<IdleScreen[]> {
  // A running deployment, as on a working day: its screens show it in progress.
  const run = startRun(sandbox.platform, sandbox.actor);
  try {
    const page = await window.attach();
    await waitForSignInScreen(page);
    const screens: IdleScreen[] = [];
    let signedIn = false;
    for (const route of routes) {
      if (route !== '/login' && !signedIn) {
        await page.run(signIn(account.email, account.password));
        await pollUntil(
          'the signed-in start screen',
          () => page.run<ScreenState>(readScreenState),
          (state) => state.path !== '/login',
        );
        signedIn = true;
      }
      if (route !== '/login') await page.run(openRoute(route));
      await delay(SETTLE_MS);
      const figures = await watch(window.process.pid, IDLE_SECONDS);
      const facts = await page.run<PageFacts>(readFacts);
      screens.push({
        route,
        shown: `${facts.path}${facts.heading ? ` "${facts.heading}"` : ''}`,
        ...figures,
        visible: facts.visible,
        focused: facts.focused,
      });
    }
    return screens;
  } finally {
    if (isDeploymentActive(run)) sandbox.platform.deployments.cancel(run, sandbox.actor);
    await window.close();
  }
}

/**
 * CPU time each window takes on the sign-in screen and on each main screen while nobody
 * touches it, app against Chromium on the same routes.
 */
export async function measureIdleCpu(
  launchers: Record<Engine, () => Promise<LaunchedWindow>>,
  launchVariant: (variant: EngineVariant) => Promise<LaunchedWindow>,
  account: Account,
  sandbox: IdleSandbox,
  log: (line: string) => void,
): Promise<IdleCpuResult> {
  // A run that failed in its build would be over before the screens are watched.
  const failureRate = sandbox.platform.failureRate;
  sandbox.platform.failureRate = 0;
  try {
    return await measureBoth(launchers, launchVariant, account, sandbox, log);
  } finally {
    sandbox.platform.failureRate = failureRate;
  }
}

async function measureBoth(
  launchers: Record<Engine, () => Promise<LaunchedWindow>>,
  launchVariant: (variant: EngineVariant) => Promise<LaunchedWindow>,
  account: Account,
  sandbox: IdleSandbox,
  log: (line: string) => void,
): Promise<IdleCpuResult> {
  const app = await measureEngine(await launchers.app(), account, sandbox);
  for (const s of app) log(`app ${s.route}: ${s.treePercent} % (display ${s.displayPercent} %)`);
  const chromium = await measureEngine(await launchers.chromium(), account, sandbox);
  for (const s of chromium) {
    log(`chromium ${s.route}: ${s.treePercent} % (display ${s.displayPercent} %)`);
  }
  const ratios = app.map((screen, i) => {
    const base = chromium[i]?.treePercent ?? 0;
    return { route: screen.route, ratio: base > 0 ? round(screen.treePercent / base) : null };
  });
  const variants = [];
  for (const variant of compareVariants ? ENGINE_VARIANTS : []) {
    const [screen] = await measureEngine(await launchVariant(variant), account, sandbox, [
      '/login',
    ]);
    if (screen) variants.push({ name: variant.name, screen });
  }
  return { seconds: IDLE_SECONDS, variants, app, chromium, ratios };
}
