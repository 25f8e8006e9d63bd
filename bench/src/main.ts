// Measures the app against baselines run alongside it and writes a dated result to
// bench/results. bench/run.sh builds what is measured, provides the display and starts this.
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchAppWindow } from './app-window';
import { measureAssetServing } from './asset-serving';
import { measureBundle } from './bundle';
import { launchChromiumWindow } from './chromium-window';
import { measureFirstRender } from './first-render';
import { measureIdleCpu } from './idle-cpu';
import { measureListRows } from './list-rows';
import { LOG_GROWTH_MINUTES, measureLogGrowth } from './log-growth';
import type { EngineVariant } from './engine-variants';
import { describeMachine } from './machine';
import { measureMemory } from './memory';
import { measureRealtimeLoad } from './realtime-load';
import { checkBudgets, summary, type BenchResults, type Failed } from './report';
import { startSandbox } from './sandbox';
import { measureStartUp } from './start-up';

function setting(name: string): string {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: start the benchmarks with bash bench/run.sh`);
  return value;
}

const settings = {
  port: Number(setting('BENCH_PORT')),
  clientDir: setting('BENCH_CLIENT_DIR'),
  manifest: setting('BENCH_MANIFEST'),
  hostBinary: setting('BENCH_HOST_BINARY'),
  schemeBench: setting('BENCH_SCHEME_BENCH'),
  resultsDir: setting('BENCH_RESULTS_DIR'),
  starts: Number(process.env.BENCH_STARTS ?? '5'),
  // A comma-separated subset of measures (for example "bundle,realtimeLoad") while working on
  // one of them; such a partial run is not a result and is written outside bench/results.
  only: process.env.BENCH_ONLY?.split(',').map((name) => name.trim()),
};

const log = (line: string) => console.log(`    ${line}`);

/** Runs one measurement; a failure is recorded in its place and the others still run. */
async function attempt<T>(
  key: string,
  name: string,
  measure: () => Promise<T> | T,
): Promise<T | Failed> {
  if (settings.only && !settings.only.includes(key)) return { failed: 'not selected' };
  console.log(`==> ${name}`);
  try {
    return await measure();
  } catch (error) {
    const message = error instanceof Error ? error.message : String(error);
    log(`failed: ${message}`);
    return { failed: message };
  }
}

function revision(): string {
  const git = (...args: string[]) => execFileSync('git', args, { encoding: 'utf8' }).trim();
  const commit = git('rev-parse', '--short=12', 'HEAD');
  return git('status', '--porcelain', '--untracked-files=no') === ''
    ? commit
    : `${commit} with uncommitted changes`;
}

const date = new Date();
const machine = describeMachine();
const bench = await startSandbox(settings.port, settings.clientDir);
let results: BenchResults;
try {
  const launchers = {
    app: () => launchAppWindow(settings.hostBinary),
    chromium: () => Promise.resolve(launchChromiumWindow(`${bench.origin}/`)),
  };
  const launchVariant = (variant: EngineVariant) =>
    launchAppWindow(settings.hostBinary, variant.env);
  const assetServing = await attempt('assetServing', 'Asset serving', () =>
    measureAssetServing(settings.schemeBench),
  );
  const startUp = await attempt('startUp', 'Start-up', () =>
    measureStartUp(launchers, settings.starts, log),
  );
  const idleCpu = await attempt('idleCpu', 'Idle CPU on each screen', () =>
    measureIdleCpu(
      launchers,
      launchVariant,
      bench.account,
      {
        platform: bench.sandbox.platform,
        actor: {
          user: bench.sandbox.platform.store.users.require(bench.userId),
          ip: '127.0.0.1',
          userAgent: 'vantor-bench',
        },
      },
      log,
    ),
  );
  const memory = await attempt('memory', 'Memory', () =>
    measureMemory(launchers, launchVariant, bench.account),
  );
  const bundle = await attempt('bundle', 'Bundle', () =>
    measureBundle(bench.origin, settings.clientDir, settings.manifest, bench.account),
  );
  const listRows = await attempt('listRows', 'Pull request list with 1,000 rows', () =>
    measureListRows(bench.origin, bench.account),
  );
  const firstRender = await attempt('firstRender', 'First render of each main screen', () =>
    measureFirstRender(bench.origin, bench.account),
  );
  const realtimeLoad = await attempt('realtimeLoad', 'Realtime load', () =>
    measureRealtimeLoad(bench.origin, bench.account, bench.sandbox.platform, bench.userId),
  );
  const logGrowth = await attempt(
    'logGrowth',
    `Memory growth over ${LOG_GROWTH_MINUTES} minutes of a live log`,
    () =>
      measureLogGrowth(
        launchers,
        bench.account,
        bench.sandbox.platform,
        bench.sandbox.server,
        bench.userId,
        log,
      ),
  );
  const measurements = {
    startUp,
    idleCpu,
    memory,
    assetServing,
    bundle,
    listRows,
    firstRender,
    realtimeLoad,
    logGrowth,
  };
  results = {
    date: date.toISOString(),
    revision: revision(),
    machine,
    budgets: checkBudgets(measurements),
    ...measurements,
  };
} finally {
  await bench.sandbox.stop();
}

const stamp = date.toISOString().slice(0, 16).replace('T', '-').replace(':', '');
const resultsDir = settings.only ? join(settings.clientDir, '..', 'partial') : settings.resultsDir;
mkdirSync(resultsDir, { recursive: true });
const base = join(resultsDir, stamp);
writeFileSync(`${base}.json`, `${JSON.stringify(results, null, 2)}\n`);
const text = summary(results);
writeFileSync(`${base}.txt`, text);
console.log(`\n${text}\nWritten to ${base}.json and ${base}.txt`);
const failed = Object.values(results).some(
  (value: unknown) =>
    typeof value === 'object' &&
    value !== null &&
    'failed' in value &&
    value.failed !== 'not selected',
);
process.exit(failed ? 1 : 0);
