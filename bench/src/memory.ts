import { setTimeout as delay } from 'node:timers/promises';
import type { Account } from '../../sandbox/src/settings';
import { compareVariants, ENGINE_VARIANTS, type EngineVariant } from './engine-variants';
import type { ScreenState } from './page-scripts';
import { openPullRequestList, type Engine, type LaunchedWindow } from './page-window';
import { treeMemory, type ProcessMemory } from './processes';
import { median, round } from './stats';

/** Time the screen is left alone before the first sample, for loading and collection to end. */
const SETTLE_MS = 5_000;
const SAMPLES = 3;

export interface EngineMemory extends TreeMemory {
  screen: ScreenState;
}

export interface MemoryResult {
  app: EngineMemory;
  chromium: EngineMemory;
  /** The app's PSS over Chromium's. */
  ratio: number;
  /** The app with each engine variant alone, when the run compares them. */
  variants: { name: string; totalKiB: number; ratio: number }[];
}

export interface TreeMemory {
  /** The median of the samples of the whole tree's PSS. */
  totalKiB: number;
  samplesKiB: number[];
  /** Each process of the median sample. */
  processes: ProcessMemory[];
}

/** Three samples of the PSS of a process tree, one second apart; the median counts. */
export async function sampleTreeMemory(pid: number): Promise<TreeMemory> {
  const samples: ProcessMemory[][] = [];
  for (let i = 0; i < SAMPLES; i += 1) {
    if (i > 0) await delay(1_000);
    samples.push(treeMemory(pid));
  }
  const total = (sample: ProcessMemory[]) => sample.reduce((sum, p) => sum + p.pssKiB, 0);
  const samplesKiB = samples.map(total);
  const middle = samples.find((sample) => total(sample) === median(samplesKiB)) ?? samples[0]!;
  return { totalKiB: median(samplesKiB), samplesKiB, processes: middle };
}

async function measureOne(window: LaunchedWindow, account: Account): Promise<EngineMemory> {
  try {
    const screen = await openPullRequestList(await window.attach(), account);
    await delay(SETTLE_MS);
    return { ...(await sampleTreeMemory(window.process.pid)), screen };
  } finally {
    await window.close();
  }
}

/** PSS of each window's whole process tree with the pull request list open after sign-in. */
export async function measureMemory(
  launchers: Record<Engine, () => Promise<LaunchedWindow>>,
  launchVariant: (variant: EngineVariant) => Promise<LaunchedWindow>,
  account: Account,
): Promise<MemoryResult> {
  const app = await measureOne(await launchers.app(), account);
  const chromium = await measureOne(await launchers.chromium(), account);
  const variants = [];
  for (const variant of compareVariants ? ENGINE_VARIANTS : []) {
    const { totalKiB } = await measureOne(await launchVariant(variant), account);
    variants.push({ name: variant.name, totalKiB, ratio: round(totalKiB / chromium.totalKiB) });
  }
  return { app, chromium, ratio: round(app.totalKiB / chromium.totalKiB), variants };
}
