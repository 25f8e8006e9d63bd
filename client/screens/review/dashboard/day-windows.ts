import { parseTimestamp } from '../../../core/format';

export const DAY_MS = 86_400_000;
export const WINDOW_DAYS = 7;

export interface DayWindow {
  readonly start: number;
  readonly end: number;
}

/** The seven days that end today, oldest first, each from local midnight to its last millisecond. */
export function dayWindows(now: number): readonly DayWindow[] {
  const today = new Date(now);
  const todayStart = new Date(today.getFullYear(), today.getMonth(), today.getDate()).getTime();
  const todayEnd = new Date(
    today.getFullYear(),
    today.getMonth(),
    today.getDate(),
    23,
    59,
    59,
    999,
  ).getTime();
  return Array.from({ length: WINDOW_DAYS }, (_, i) => {
    const back = (WINDOW_DAYS - 1 - i) * DAY_MS;
    return { start: todayStart - back, end: todayEnd - back };
  });
}

/** Milliseconds of a timestamp, or null when it is missing or does not parse. */
export function timeOf(text: string | null | undefined): number | null {
  return parseTimestamp(text)?.getTime() ?? null;
}
