import { formatDate } from '../../../core/format';
import type { ActivityEvent } from '@vantor/contract';
import { createdTime } from './activity-merge';

export const DAY_ROW_HEIGHT = 34;
export const ENTRY_ROW_HEIGHT = 56;
/** Rows from the end at which the next page is asked for. */
export const FETCH_AHEAD_ROWS = 3;

export type FeedRow =
  | {
      readonly kind: 'day';
      readonly id: string;
      readonly label: string;
      readonly count: number;
    }
  | {
      readonly kind: 'entry';
      readonly id: string;
      readonly activity: ActivityEvent;
      /** The day's last entry, whose timeline line stops at its icon. */
      readonly last: boolean;
    };

function localMidnight(time: number): number {
  const day = new Date(time);
  day.setHours(0, 0, 0, 0);
  return day.getTime();
}

function dayLabel(midnight: number, now: number): string {
  const today = localMidnight(now);
  if (midnight === today) return 'Today';
  // The day before by the calendar, which is not always 24 hours back.
  const yesterday = new Date(today);
  yesterday.setDate(yesterday.getDate() - 1);
  if (midnight === yesterday.getTime()) return 'Yesterday';
  return formatDate(midnight);
}

/** The activities, newest first, under a header for each local calendar day. */
export function feedRows(activities: readonly ActivityEvent[], now: number): FeedRow[] {
  const rows: FeedRow[] = [];
  let day: { index: number; midnight: number; count: number } | null = null;
  const closeDay = () => {
    if (!day) return;
    const header = rows[day.index];
    if (header?.kind === 'day') rows[day.index] = { ...header, count: day.count };
    const lastEntry = rows[rows.length - 1];
    if (lastEntry?.kind === 'entry') rows[rows.length - 1] = { ...lastEntry, last: true };
  };
  for (const activity of activities) {
    const time = createdTime(activity);
    // An unreadable time has no day; it joins the day before it rather than breaking the list.
    const midnight: number = Number.isFinite(time)
      ? localMidnight(time)
      : (day?.midnight ?? Number.NEGATIVE_INFINITY);
    if (!day || midnight !== day.midnight) {
      closeDay();
      day = { index: rows.length, midnight, count: 0 };
      rows.push({
        kind: 'day',
        id: `day-${midnight}`,
        label: Number.isFinite(midnight) ? dayLabel(midnight, now) : 'Unknown day',
        count: 0,
      });
    }
    day.count += 1;
    rows.push({ kind: 'entry', id: activity.id, activity, last: false });
  }
  closeDay();
  return rows;
}

/** Whether the rows rendered so far reach close enough to the end to ask for the next page. */
export function wantsNextPage(state: {
  readonly hasNextPage: boolean;
  readonly fetchingNextPage: boolean;
  readonly rowCount: number;
  readonly lastRenderedIndex: number;
}): boolean {
  return (
    state.hasNextPage &&
    !state.fetchingNextPage &&
    state.rowCount > 0 &&
    state.lastRenderedIndex >= state.rowCount - FETCH_AHEAD_ROWS
  );
}
