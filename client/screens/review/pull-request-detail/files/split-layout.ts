import { DEFAULT_FILES_SPLIT_RATIO } from '../../../../core/stores';

/** Height of the handle between the diff and the deployment strip. */
export const HANDLE_HEIGHT = 16;
export const MIN_DIFF_HEIGHT = 260;
export const MIN_STRIP_HEIGHT = 220;
/** How far one arrow key moves the handle. */
export const HANDLE_STEP = 24;
/** The window height below which the strip only shows as a collapsed bar. */
export const TALL_WINDOW_QUERY = '(min-height: 900px)';

export type SplitLayout =
  | { readonly active: false }
  | {
      readonly active: true;
      /** Height shared by the diff and the strip. */
      readonly usable: number;
      /** Height of the diff. */
      readonly top: number;
      readonly min: number;
      readonly max: number;
    };

export const clampTop = (top: number, usable: number): number =>
  Math.min(usable - MIN_STRIP_HEIGHT, Math.max(MIN_DIFF_HEIGHT, top));

/** Where the boundary sits for the tab's height, the window's and the ratio of the diff. */
export function splitLayout(
  height: number | null,
  tallWindow: boolean,
  ratio: number,
): SplitLayout {
  if (height === null || !tallWindow) return { active: false };
  const usable = height - HANDLE_HEIGHT;
  if (usable < MIN_DIFF_HEIGHT + MIN_STRIP_HEIGHT) return { active: false };
  return {
    active: true,
    usable,
    top: clampTop(Math.round(ratio * usable), usable),
    min: MIN_DIFF_HEIGHT,
    max: usable - MIN_STRIP_HEIGHT,
  };
}

/** The diff's height after a key on the handle, or null for a key it does not take. */
export function topAfterKey(key: string, top: number, usable: number): number | null {
  switch (key) {
    case 'ArrowUp':
      return clampTop(top - HANDLE_STEP, usable);
    case 'ArrowDown':
      return clampTop(top + HANDLE_STEP, usable);
    case 'Home':
      return MIN_DIFF_HEIGHT;
    case 'End':
      return usable - MIN_STRIP_HEIGHT;
    case 'Enter':
      return clampTop(Math.round(DEFAULT_FILES_SPLIT_RATIO * usable), usable);
    default:
      return null;
  }
}

/** The handle's range and value as whole percentages of the shared height. */
export function handleValues(layout: Extract<SplitLayout, { active: true }>) {
  const percent = (value: number) => Math.round((value / layout.usable) * 100);
  return { min: percent(layout.min), max: percent(layout.max), now: percent(layout.top) };
}
