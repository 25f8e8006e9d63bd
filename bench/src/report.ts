import type { AssetServingResult } from './asset-serving';
import type { BundleResult } from './bundle';
import { FIRST_RENDER_TASK_BUDGET_MS, type FirstRenderResult } from './first-render';
import { IDLE_CORE_BUDGET_PERCENT, type IdleCpuResult } from './idle-cpu';
import type { ListRowsResult } from './list-rows';
import type { LogGrowthResult } from './log-growth';
import type { Machine } from './machine';
import type { MemoryResult } from './memory';
import type { RealtimeLoadResult } from './realtime-load';
import type { StartUpResult } from './start-up';

/** A measurement that could not be made, and why. */
export interface Failed {
  failed: string;
}

export interface Measurements {
  startUp: StartUpResult | Failed;
  idleCpu: IdleCpuResult | Failed;
  memory: MemoryResult | Failed;
  assetServing: AssetServingResult | Failed;
  bundle: BundleResult | Failed;
  listRows: ListRowsResult | Failed;
  firstRender: FirstRenderResult | Failed;
  realtimeLoad: RealtimeLoadResult | Failed;
  logGrowth: LogGrowthResult | Failed;
}

export interface BudgetCheck {
  measure: string;
  budget: string;
  value: string;
  verdict: 'pass' | 'short' | 'not measured';
}

export interface BenchResults extends Measurements {
  date: string;
  /** The commit measured, and whether the working tree differed from it. */
  revision: string;
  machine: Machine;
  budgets: BudgetCheck[];
}

const SIGN_IN_SCRIPT_BUDGET_BYTES = 150_000;

const isFailed = (value: object): value is Failed => 'failed' in value;
const kB = (bytes: number) => `${(bytes / 1000).toFixed(1)} KB`;
const MiB = (kiB: number) => `${(kiB / 1024).toFixed(1)} MiB`;

function check<T extends object>(
  measure: string,
  budget: string,
  result: T | Failed,
  read: (value: T) => { value: string; pass: boolean } | null,
): BudgetCheck {
  const outcome = isFailed(result) ? null : read(result);
  if (!outcome) return { measure, budget, value: '—', verdict: 'not measured' };
  return { measure, budget, value: outcome.value, verdict: outcome.pass ? 'pass' : 'short' };
}

/** The budgets, each reported as met or short; a missed budget fails nothing. */
export function checkBudgets(results: Measurements): BudgetCheck[] {
  return [
    check('Start-up to sign-in, app / Chromium', '≤ 1.0', results.startUp, (r) => ({
      value: r.ratio.toFixed(2),
      pass: r.ratio <= 1,
    })),
    check(
      'Idle CPU, worst screen',
      `≤ ${IDLE_CORE_BUDGET_PERCENT} % and ≤ 1.0× Chromium`,
      results.idleCpu,
      (r) => {
        const worst = [...r.app].sort((a, b) => b.treePercent - a.treePercent)[0];
        const worstRatio = Math.max(0, ...r.ratios.map((x) => x.ratio ?? 0));
        if (!worst) return null;
        return {
          value: `${worst.treePercent} % (${worst.route}), ratio up to ${worstRatio}`,
          pass:
            r.app.every((s) => s.treePercent <= IDLE_CORE_BUDGET_PERCENT) &&
            r.ratios.every((x) => x.ratio === null || x.ratio <= 1),
        };
      },
    ),
    check('Memory (PSS), app / Chromium', '≤ 0.5', results.memory, (r) => ({
      value: r.ratio.toFixed(2),
      pass: r.ratio <= 0.5,
    })),
    check('Asset serving, scheme / bare decode', '≤ 1.25', results.assetServing, (r) => ({
      value: r.ratio.toFixed(2),
      pass: r.ratio <= 1.25,
    })),
    check('Sign-in screen JavaScript (Brotli)', '≤ 150 KB', results.bundle, (r) => ({
      value: kB(r.signIn.jsBrotliBytes),
      pass: r.signIn.jsBrotliBytes <= SIGN_IN_SCRIPT_BUDGET_BYTES,
    })),
    check(
      'Longest task of a first render',
      `< ${FIRST_RENDER_TASK_BUDGET_MS} ms`,
      results.firstRender,
      (r) => {
        const worst = [...r.screens].sort(
          (a, b) => (b.longestTaskMs ?? 0) - (a.longestTaskMs ?? 0),
        )[0];
        if (!worst) return null;
        return {
          value:
            worst.longestTaskMs === null
              ? 'none of 50 ms or more'
              : `${worst.longestTaskMs} ms (${worst.route})`,
          pass: (worst.longestTaskMs ?? 0) < FIRST_RENDER_TASK_BUDGET_MS,
        };
      },
    ),
    check('Longest task under realtime load', '≤ 50 ms', results.realtimeLoad, (r) => ({
      value: r.longestTaskMs === null ? 'none of 50 ms or more' : `${r.longestTaskMs} ms`,
      pass: r.longestTaskMs === null || r.longestTaskMs <= 50,
    })),
    check('Fetches per invalidated key per burst', '≤ 1', results.realtimeLoad, (r) => {
      const top = r.worst[0];
      const value = top ? `${top.perSecond} (${top.address})` : '0';
      return { value, pass: r.fetchesWithinBudget };
    }),
  ];
}

function startUpLines(r: StartUpResult): string[] {
  return [
    `Start-up (median of ${r.runs} starts each, process start to first paint):`,
    `  sign-in screen: app ${r.app.medianSignInMs} ms, Chromium ${r.chromium.medianSignInMs} ms, ratio ${r.ratio}`,
    `  first contentful paint: app ${r.app.medianFirstContentfulPaintMs} ms, Chromium ${r.chromium.medianFirstContentfulPaintMs} ms, ratio ${r.firstContentfulPaintRatio}`,
    ...(r.app.disturbed + r.chromium.disturbed > 0
      ? [
          `  sign-in came after automation began to attach in ${r.app.disturbed} app and ${r.chromium.disturbed} Chromium starts`,
        ]
      : []),
  ];
}

function idleLines(r: IdleCpuResult): string[] {
  const percent = (value: number | null) => (value === null ? '—' : `${value} %`);
  const state = (s: IdleCpuResult['app'][number]) =>
    `${s.visible ? '' : ', hidden'}${s.focused ? '' : ', unfocused'}`;
  return [
    `Idle CPU (${r.seconds} s per screen, percent of one core: window's process tree, display server apart):`,
    ...r.app.map((app, i) => {
      const base = r.chromium[i];
      const ratio = r.ratios[i]?.ratio;
      return `  ${app.route.padEnd(18)} app ${percent(app.treePercent)} (display ${percent(app.displayPercent)}${state(app)}), Chromium ${percent(base?.treePercent ?? null)} (display ${percent(base?.displayPercent ?? null)}${base ? state(base) : ''}), ratio ${ratio ?? '—'}`;
    }),
    ...r.variants.map(
      (v) =>
        `  ${v.screen.route.padEnd(18)} app with ${v.name}: ${percent(v.screen.treePercent)} (display ${percent(v.screen.displayPercent)}${state(v.screen)})`,
    ),
  ];
}

function memoryLines(r: MemoryResult): string[] {
  const processes = (list: { name: string; pssKiB: number }[]) =>
    list.map((p) => `${p.name} ${MiB(p.pssKiB)}`).join(', ');
  return [
    `Memory (PSS of the whole process tree), on ${r.app.screen.path}:`,
    `  app ${MiB(r.app.totalKiB)}: ${processes(r.app.processes)}`,
    `  Chromium ${MiB(r.chromium.totalKiB)}: ${processes(r.chromium.processes)}`,
    `  ratio ${r.ratio}`,
    ...r.variants.map((v) => `  app with ${v.name}: ${MiB(v.totalKiB)}, ratio ${v.ratio}`),
  ];
}

function bundleLines(r: BundleResult): string[] {
  const files = (loaded: BundleResult['signIn']) =>
    `JavaScript ${kB(loaded.jsBrotliBytes)} (${kB(loaded.jsRawBytes)} raw), CSS ${kB(loaded.cssBrotliBytes)} (${kB(loaded.cssRawBytes)} raw), ${loaded.files.length} files`;
  const lazy = r.largestLazyChunk;
  return [
    'Bundle (Brotli as the host stores it, files Chromium requested):',
    `  sign-in screen: ${files(r.signIn)}`,
    `  up to the list (${r.listScreen}): ${files(r.pullRequestList)}`,
    lazy
      ? `  largest of ${r.lazyChunks} lazy chunks: ${lazy.file} ${kB(lazy.brotliBytes)} (${kB(lazy.rawBytes)} raw)`
      : '  no lazy chunks',
  ];
}

function listLines(r: ListRowsResult): string[] {
  if ('skipped' in r) return [`Pull request list with 1,000 rows: not measured, ${r.skipped}`];
  const one = (render: typeof r.thousand) =>
    `${render.toFirstRenderMs} ms from the ${render.from} to painted rows, ${render.rowsInList} rows in the list, ${render.rowsDrawn} drawn, longest task ${render.longestTaskMs === null ? 'under 50 ms' : `${render.longestTaskMs} ms`}`;
  return [
    `Pull request list in Chromium (median of ${r.runs} runs each):`,
    `  1,000 rows: ${one(r.thousand)}`,
    `  100 rows: ${one(r.hundred)}`,
    `  ratio 1,000 / 100: ${r.ratio}`,
  ];
}

function firstRenderLines(r: FirstRenderResult): string[] {
  return [
    'First render in Chromium (longest task from the route change to 2 s after; sign-in: from sending the form):',
    ...r.screens.map(
      (s) =>
        `  ${s.route.padEnd(18)} ${s.longestTaskMs === null ? 'under 50 ms' : `${s.longestTaskMs} ms`} (${s.longTasks} of 50 ms or more)`,
    ),
  ];
}

function realtimeLines(r: RealtimeLoadResult): string[] {
  const fetches = r.worst
    .slice(0, 5)
    .map(
      (w) =>
        `  ${w.address}: at most ${w.perSecond} fetches in one second (one round: ${w.oneRound})`,
    );
  const absorbed =
    r.absorbedInMs === null
      ? `only ${r.messagesReceived} taken in within a minute after the load`
      : `all taken in ${r.absorbedInMs} ms after the load began`;
  return [
    `Realtime load in Chromium on ${r.screen}:`,
    `  ${r.eventsSent} events over 10 s, ${absorbed}`,
    `  longest task ${r.longestTaskMs === null ? 'under 50 ms' : `${r.longestTaskMs} ms`} (${r.longTasks} of 50 ms or more)`,
    ...(fetches.length > 0 ? fetches : ['  no fetches during the load']),
  ];
}

function lapseText(lapses: LogGrowthResult['app']['lapses']): string {
  if (lapses.length === 0) return '';
  const one = (l: (typeof lapses)[number]) =>
    `${l.atSecond} s${l.streaming ? '' : ' not streaming'}${l.following ? '' : ' not following'}`;
  return ` (the log lapsed at ${lapses.map(one).join(', ')})`;
}

function logGrowthLines(r: LogGrowthResult): string[] {
  const one = (name: string, e: LogGrowthResult['app']) =>
    `  ${name} ${MiB(e.first.totalKiB)} to ${MiB(e.after.totalKiB)}: ${e.growthPercent >= 0 ? '+' : ''}${e.growthPercent}% over ${e.linesAtFirst} to ${e.linesAfter} lines, ${e.logFetches} fetches of the log, ${e.secondHalfGrowthPercent >= 0 ? '+' : ''}${e.secondHalfGrowthPercent}% in the second half${lapseText(e.lapses)}`;
  return [
    `Memory growth over ${r.minutes} minutes of a live log (PSS of the whole process tree, a running deployment's page):`,
    one('app', r.app),
    one('Chromium', r.chromium),
    r.ratio === null
      ? '  no ratio: Chromium did not grow'
      : `  ratio of the growths, app / Chromium: ${r.ratio}`,
  ];
}

/** The short text summary written beside the JSON. */
export function summary(results: BenchResults): string {
  const m = results.machine;
  const section = <T extends object>(
    name: string,
    result: T | Failed,
    lines: (r: T) => string[],
  ) => (isFailed(result) ? [`${name}: not measured, ${result.failed}`] : lines(result));
  const width = Math.max(...results.budgets.map((b) => b.measure.length));
  return [
    `Vantor Tarnhold benchmarks, ${results.date}, revision ${results.revision}`,
    `${m.cpu}, ${m.cores} cores, ${m.memoryMiB} MiB, ${m.kernel}, ${m.system}`,
    `WebKitGTK ${m.webkitgtk}, Chromium ${m.chromium}, Node ${m.node}, load average ${m.loadAverage.join(' ')}`,
    '',
    ...results.budgets.map(
      (b) => `${b.measure.padEnd(width)}  ${b.value.padEnd(10)} budget ${b.budget}: ${b.verdict}`,
    ),
    '',
    ...section('Start-up', results.startUp, startUpLines),
    ...section('Idle CPU', results.idleCpu, idleLines),
    ...section('Memory', results.memory, memoryLines),
    ...section('Asset serving', results.assetServing, (r) => [
      `Asset serving: ${r.documents} documents per pass, scheme ${r.serveMs} ms, bare decode ${r.decodeMs} ms (median CPU time of ${r.repetitions}), ratio ${r.ratio}`,
    ]),
    ...section('Bundle', results.bundle, bundleLines),
    ...section('Pull request list', results.listRows, listLines),
    ...section('First render', results.firstRender, firstRenderLines),
    ...section('Realtime load', results.realtimeLoad, realtimeLines),
    ...section('Live log memory growth', results.logGrowth, logGrowthLines),
    '',
  ].join('\n');
}
