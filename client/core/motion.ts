import type { TargetAndTransition, Transition } from 'motion/react';
import { usePrefersReducedMotion } from './hooks';

/** Durations in seconds, as the motion library takes them. */
export const MOTION_DURATION = {
  /** Exits and hover colour changes. */
  instant: 0.09,
  /** Route changes, list items, navigation width. */
  fast: 0.12,
  /** Panels. */
  base: 0.16,
  /** The counter bump. */
  slow: 0.24,
  /** Dialogs, the palette, menus. */
  overlay: 0.14,
} as const;

export const EASE_STANDARD = [0.2, 0.8, 0.2, 1] as const;
export const EASE_EXIT = [0.4, 0, 1, 1] as const;

/** For highlights that move between items. */
export const LAYOUT_SPRING: Transition = { type: 'spring', stiffness: 520, damping: 40, mass: 0.6 };

const STAGGER_STEP = 0.04;

export interface MotionPreset {
  readonly initial: TargetAndTransition;
  readonly animate: TargetAndTransition;
  readonly exit: TargetAndTransition;
}

export type TransitionName = 'route' | 'panel' | 'overlay' | 'listItem' | 'exit';

const leave: TargetAndTransition = {
  opacity: 0,
  transition: { duration: MOTION_DURATION.instant, ease: EASE_EXIT },
};

function enter(duration: number, delay = 0): Transition {
  return { duration, delay, ease: EASE_STANDARD };
}

const PRESETS: Readonly<Record<TransitionName, MotionPreset>> = {
  route: {
    initial: { opacity: 0, y: 4 },
    animate: { opacity: 1, y: 0, transition: enter(MOTION_DURATION.fast) },
    exit: leave,
  },
  panel: {
    initial: { opacity: 0, y: 6 },
    animate: { opacity: 1, y: 0, transition: enter(MOTION_DURATION.base) },
    exit: leave,
  },
  overlay: {
    initial: { opacity: 0, scale: 0.98 },
    animate: { opacity: 1, scale: 1, transition: enter(MOTION_DURATION.overlay) },
    exit: { ...leave, scale: 0.98 },
  },
  listItem: {
    initial: { opacity: 0, y: 4 },
    animate: { opacity: 1, y: 0, transition: enter(MOTION_DURATION.fast) },
    exit: leave,
  },
  exit: {
    initial: { opacity: 1 },
    animate: { opacity: 1 },
    exit: leave,
  },
};

/** With reduced motion every named transition is a fade that takes no time. */
const REDUCED_PRESET: MotionPreset = {
  initial: { opacity: 0 },
  animate: { opacity: 1, transition: { duration: 0 } },
  exit: { opacity: 0, transition: { duration: 0 } },
};

/** Only items 1 to 7 wait their turn, 40 ms each, so long lists do not trickle in. */
export function listStaggerDelay(index: number, reduced: boolean): number {
  return !reduced && index >= 1 && index <= 7 ? index * STAGGER_STEP : 0;
}

/** The props of a named transition for a motion element (`initial`, `animate`, `exit`). */
export function motionPreset(name: TransitionName, reduced: boolean): MotionPreset {
  return reduced ? REDUCED_PRESET : PRESETS[name];
}

/** A list item's entry after its stagger delay. */
export function listItemPreset(index: number, reduced: boolean): MotionPreset {
  if (reduced) return REDUCED_PRESET;
  return {
    ...PRESETS.listItem,
    animate: {
      opacity: 1,
      y: 0,
      transition: enter(MOTION_DURATION.fast, listStaggerDelay(index, false)),
    },
  };
}

/** Moving highlights and bumps are skipped under reduced motion. */
export function layoutTransition(reduced: boolean): Transition {
  return reduced ? { duration: 0 } : LAYOUT_SPRING;
}

export function useMotionPreset(name: TransitionName): MotionPreset {
  return motionPreset(name, usePrefersReducedMotion());
}
