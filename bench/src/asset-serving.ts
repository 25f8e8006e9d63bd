import { execFileSync } from 'node:child_process';
import { round } from './stats';

interface BenchmarkRun {
  run_name: string;
  run_type: 'iteration' | 'aggregate';
  aggregate_name?: string;
  real_time: number;
  cpu_time: number;
  time_unit: string;
  documents?: number;
}

export interface AssetServingResult {
  documents: number;
  repetitions: number;
  /** Median CPU time of one pass over every document, in ms. */
  serveMs: number;
  decodeMs: number;
  /** Serving through the app scheme over the bare decode. */
  ratio: number;
}

const REPETITIONS = 15;

/**
 * Runs the host's scheme benchmark. Its two passes are interleaved at random and compared by
 * CPU time, which other programs on this shared machine do not inflate as they do wall time.
 */
export function measureAssetServing(benchBinary: string): AssetServingResult {
  const output = execFileSync(
    benchBinary,
    [
      `--benchmark_repetitions=${REPETITIONS}`,
      '--benchmark_enable_random_interleaving=true',
      '--benchmark_format=json',
    ],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'], maxBuffer: 16 << 20 },
  );
  const runs = (JSON.parse(output) as { benchmarks: BenchmarkRun[] }).benchmarks;
  const medianOf = (name: string) => {
    const found = runs.find((run) => run.run_name === name && run.aggregate_name === 'median');
    if (!found || found.time_unit !== 'ms')
      throw new Error(`scheme_bench gave no median of ${name}`);
    return found;
  };
  const serve = medianOf('serve_every_document');
  const decode = medianOf('decode_every_document');
  return {
    documents: serve.documents ?? 0,
    repetitions: REPETITIONS,
    serveMs: round(serve.cpu_time, 3),
    decodeMs: round(decode.cpu_time, 3),
    ratio: round(serve.cpu_time / decode.cpu_time),
  };
}
