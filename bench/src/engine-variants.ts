/**
 * Ways of running the app's web engine that the memory and idle measures compare with the app as
 * built, each alone, in the same run. Each is an environment setting the engine reads; the host
 * sets CPU painting itself unless the environment says otherwise.
 */
export interface EngineVariant {
  name: string;
  env: Record<string, string>;
}

export const ENGINE_VARIANTS: readonly EngineVariant[] = [
  { name: "engine's default painting (GL)", env: { WEBKIT_SKIA_ENABLE_CPU_RENDERING: '0' } },
  { name: 'no accelerated compositing', env: { WEBKIT_DISABLE_COMPOSITING_MODE: '1' } },
];

/** Whether this run compares the variants too (BENCH_ENGINE_VARIANTS=1); they add minutes. */
export const compareVariants = process.env.BENCH_ENGINE_VARIANTS === '1';
