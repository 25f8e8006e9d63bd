import { useEffect, type RefObject } from 'react';
import { usePrefersReducedMotion } from '../../core/hooks';
import { useWindowActivity } from '../../core/window-activity';

/**
 * The glows move once a second rather than every frame: each move makes the engine composite
 * the whole window again, and sixty a second took a core where the window has no GPU. A glow this
 * soft moving a few pixels a second shows no steps.
 */
const STEP_MS = 1_000;

interface Drift {
  readonly periodMs: number;
  /** The transform at the ends of the cycle's swing, as fractions of the glow's size. */
  readonly x: number;
  readonly y: number;
  readonly scaleFrom: number;
  readonly scaleTo: number;
}

const DRIFTS: readonly [Drift, Drift] = [
  { periodMs: 22_000, x: 0.06, y: 0.05, scaleFrom: 1, scaleTo: 1.08 },
  { periodMs: 28_000, x: -0.05, y: -0.06, scaleFrom: 1.08, scaleTo: 1 },
];

/** The glow's transform at a moment: out and back once a period, easing at both ends. */
export function driftTransform(drift: Drift, at: number): string {
  const swing = (1 - Math.cos((2 * Math.PI * (at % drift.periodMs)) / drift.periodMs)) / 2;
  const percent = (fraction: number) => `${(fraction * swing * 100).toFixed(2)}%`;
  const scale = drift.scaleFrom + (drift.scaleTo - drift.scaleFrom) * swing;
  return `translate(${percent(drift.x)}, ${percent(drift.y)}) scale(${scale.toFixed(4)})`;
}

/** Moves the two glows while the window has focus and motion is welcome; else they rest. */
export function useGlowDrift(
  glows: readonly [RefObject<HTMLElement | null>, RefObject<HTMLElement | null>],
) {
  const reduced = usePrefersReducedMotion();
  const focused = useWindowActivity() === 'focused';
  useEffect(() => {
    if (reduced || !focused) return;
    const step = () => {
      const now = Date.now();
      glows.forEach((glow, index) => {
        if (glow.current) glow.current.style.transform = driftTransform(DRIFTS[index]!, now);
      });
    };
    step();
    const timer = setInterval(step, STEP_MS);
    return () => clearInterval(timer);
  }, [reduced, focused, glows]);
}
