import { useEffect, useId, useRef } from 'react';
import { usePrefersReducedMotion } from '../../../core/hooks';
import type { Tone } from '../../../core/vocabulary';
import { toneTextClass } from '../../../kit';

const WIDTH = 96;
const HEIGHT = 28;
const PAD_X = 2;
const PAD_Y = 4;

/** Where each value sits in the box: oldest at the left, the lowest value on the bottom line. */
export function sparklinePoints(values: readonly number[]): { x: number; y: number }[] {
  const min = Math.min(...values);
  const range = Math.max(...values) - min || 1;
  const step = (WIDTH - 2 * PAD_X) / (values.length - 1);
  return values.map((value, k) => ({
    x: PAD_X + k * step,
    y: HEIGHT - PAD_Y - ((value - min) / range) * (HEIGHT - 2 * PAD_Y),
  }));
}

export function Sparkline({
  values,
  tone,
  label,
}: {
  values: readonly number[];
  tone: Tone;
  label: string;
}) {
  const gradientId = useId();
  const still = usePrefersReducedMotion();
  const lineRef = useRef<SVGPathElement>(null);
  const areaRef = useRef<SVGPathElement>(null);
  const dotRef = useRef<SVGCircleElement>(null);
  const drawn = values.length >= 2;
  // Drawn once, on first display; later data changes move the line without replaying it.
  useEffect(() => {
    if (still || !drawn) return;
    const easing = 'cubic-bezier(0.2, 0.8, 0.2, 1)';
    const play = (
      element: Element | null,
      frames: Keyframe[],
      options: KeyframeAnimationOptions,
    ) => (typeof element?.animate === 'function' ? element.animate(frames, options) : null);
    const running = [
      play(lineRef.current, [{ strokeDashoffset: 1 }, { strokeDashoffset: 0 }], {
        duration: 520,
        easing,
      }),
      play(areaRef.current, [{ opacity: 0 }, { opacity: 1 }], {
        duration: 420,
        delay: 120,
        easing,
        fill: 'backwards',
      }),
      play(dotRef.current, [{ opacity: 0 }, { opacity: 1 }], {
        duration: 200,
        delay: 420,
        fill: 'backwards',
      }),
    ];
    return () => running.forEach((animation) => animation?.cancel());
    // eslint-disable-next-line react-hooks/exhaustive-deps -- only the first display plays
  }, []);
  const box = `0 0 ${WIDTH} ${HEIGHT}`;
  if (!drawn) {
    return (
      <svg
        role="img"
        aria-label={label}
        viewBox={box}
        className={`h-7 w-24 ${toneTextClass(tone)}`}
      >
        <line
          x1={PAD_X}
          x2={WIDTH - PAD_X}
          y1={HEIGHT / 2}
          y2={HEIGHT / 2}
          stroke="currentColor"
          strokeDasharray="2 3"
          opacity={0.4}
        />
      </svg>
    );
  }
  const points = sparklinePoints(values);
  const line = points.map(({ x, y }, k) => `${k === 0 ? 'M' : 'L'}${x},${y}`).join(' ');
  const last = points[points.length - 1]!;
  const area = `${line} L${last.x},${HEIGHT} L${PAD_X},${HEIGHT} Z`;
  return (
    <svg role="img" aria-label={label} viewBox={box} className={`h-7 w-24 ${toneTextClass(tone)}`}>
      <defs>
        <linearGradient id={gradientId} x1="0" x2="0" y1="0" y2="1">
          <stop offset="0%" stopColor="currentColor" stopOpacity={0.28} />
          <stop offset="100%" stopColor="currentColor" stopOpacity={0} />
        </linearGradient>
      </defs>
      <path d={area} fill={`url(#${gradientId})`} ref={areaRef} />
      <path
        d={line}
        fill="none"
        stroke="currentColor"
        strokeWidth={1.5}
        strokeLinecap="round"
        strokeLinejoin="round"
        pathLength={1}
        strokeDasharray={1}
        ref={lineRef}
      />
      <circle cx={last.x} cy={last.y} r={2} fill="currentColor" ref={dotRef} />
    </svg>
  );
}
