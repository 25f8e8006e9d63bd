import type { Engine, LaunchedWindow } from './page-window';
import { waitForSignInScreen } from './page-window';
import { median, round } from './stats';
import { sleepUntil } from './wait';

/**
 * Nothing attaches to a window until this long after its start, so automation never competes
 * with the start-up it measures; the page keeps its marks until they are read.
 */
const HANDS_OFF_MS = 10_000;

export interface EngineStartUp {
  /** Process start to the sign-in screen's first paint, one value per run. */
  signInMs: number[];
  /** Process start to the first contentful paint of any screen, one value per run. */
  firstContentfulPaintMs: number[];
  medianSignInMs: number;
  medianFirstContentfulPaintMs: number;
  /** Starts whose sign-in screen came only after automation had begun to attach. */
  disturbed: number;
}

export interface StartUpResult {
  runs: number;
  app: EngineStartUp;
  chromium: EngineStartUp;
  /** Median sign-in time of the app over Chromium's. */
  ratio: number;
  firstContentfulPaintRatio: number;
}

async function oneStart(launch: () => Promise<LaunchedWindow>) {
  const window = await launch();
  try {
    await sleepUntil(window.process.startedAt + HANDS_OFF_MS);
    const attachedFrom = Date.now();
    const marks = await waitForSignInScreen(await window.attach()).catch((error: Error) => {
      throw new Error(`${window.engine}: ${error.message}`, { cause: error });
    });
    if (marks.signInPainted === null || marks.firstContentfulPaint === null) {
      throw new Error(`the ${window.engine} page reported no first contentful paint`);
    }
    return {
      signIn: marks.signInPainted - window.process.startedAt,
      firstPaint: marks.firstContentfulPaint - window.process.startedAt,
      disturbed: marks.signInPainted > attachedFrom,
    };
  } finally {
    await window.close();
  }
}

/**
 * Starts each window `runs` times, alternating so that a change in the machine's load touches
 * both alike, after one discarded start of each that warms the disk cache.
 */
export async function measureStartUp(
  launchers: Record<Engine, () => Promise<LaunchedWindow>>,
  runs: number,
  log: (line: string) => void,
): Promise<StartUpResult> {
  const collected: Record<Engine, Awaited<ReturnType<typeof oneStart>>[]> = {
    app: [],
    chromium: [],
  };
  for (let run = 0; run <= runs; run += 1) {
    for (const engine of ['app', 'chromium'] as const) {
      const times = await oneStart(launchers[engine]);
      if (run === 0) continue;
      collected[engine].push(times);
      log(`start-up ${engine} #${run}: sign-in ${Math.round(times.signIn)} ms`);
    }
  }
  const summarise = (engine: Engine): EngineStartUp => {
    const signInMs = collected[engine].map((times) => Math.round(times.signIn));
    const firstContentfulPaintMs = collected[engine].map((times) => Math.round(times.firstPaint));
    return {
      signInMs,
      firstContentfulPaintMs,
      medianSignInMs: median(signInMs),
      medianFirstContentfulPaintMs: median(firstContentfulPaintMs),
      disturbed: collected[engine].filter((times) => times.disturbed).length,
    };
  };
  const app = summarise('app');
  const chromium = summarise('chromium');
  return {
    runs,
    app,
    chromium,
    ratio: round(app.medianSignInMs / chromium.medianSignInMs),
    firstContentfulPaintRatio: round(
      app.medianFirstContentfulPaintMs / chromium.medianFirstContentfulPaintMs,
    ),
  };
}
