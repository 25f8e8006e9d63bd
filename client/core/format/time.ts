/** Anything a record may hold for a time: ISO text, epoch milliseconds, a date, or nothing. */
export type TimeValue = string | number | Date | null | undefined;

const MISSING = '—';
const SECOND = 1_000;
const MINUTE = 60 * SECOND;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

// en-US whatever the system locale; the time zone is the system's.
const dateFormat = new Intl.DateTimeFormat('en-US', {
  month: 'short',
  day: 'numeric',
  year: 'numeric',
});
const timeFormat = new Intl.DateTimeFormat('en-US', {
  hour: '2-digit',
  minute: '2-digit',
  second: '2-digit',
  hourCycle: 'h23',
});

/** A date for the text, or nothing when it is missing or does not parse. */
export function parseTimestamp(text: string | null | undefined): Date | undefined {
  if (typeof text !== 'string' || text.trim() === '') return undefined;
  const date = new Date(text);
  return Number.isNaN(date.getTime()) ? undefined : date;
}

function toDate(value: TimeValue): Date | undefined {
  if (typeof value === 'string') return parseTimestamp(value);
  if (typeof value === 'number') return Number.isFinite(value) ? new Date(value) : undefined;
  if (value instanceof Date) return Number.isNaN(value.getTime()) ? undefined : value;
  return undefined;
}

/** Each row holds while the distance is below its limit; the first that holds names it. */
const RELATIVE_ROWS: readonly (readonly [limit: number, phrase: (distance: number) => string])[] = [
  [1.5 * MINUTE, () => '1 minute'],
  [60 * MINUTE, (d) => `${Math.round(d / MINUTE)} minutes`],
  [1.5 * HOUR, () => '1 hour'],
  [24 * HOUR, (d) => `${Math.round(d / HOUR)} hours`],
  [1.5 * DAY, () => '1 day'],
  [7 * DAY, (d) => `${Math.round(d / DAY)} days`],
  [14 * DAY, () => '1 week'],
  [30 * DAY, (d) => `${Math.round(d / (7 * DAY))} weeks`],
  [60 * DAY, () => '1 month'],
  [365 * DAY, (d) => `${Math.round(d / (30 * DAY))} months`],
  [730 * DAY, () => '1 year'],
  [Number.POSITIVE_INFINITY, (d) => `${Math.round(d / (365 * DAY))} years`],
];

/** "just now", "3 minutes ago", "in 2 days"; "—" for a missing or invalid time. */
export function formatRelativeTime(value: TimeValue, now: TimeValue = Date.now()): string {
  const date = toDate(value);
  const reference = toDate(now);
  if (!date || !reference) return MISSING;
  const difference = date.getTime() - reference.getTime();
  const future = difference > 0;
  const distance = Math.abs(difference);
  if (distance < 45 * SECOND) return future ? 'in a moment' : 'just now';
  const [, phrase] = RELATIVE_ROWS.find(([limit]) => distance < limit) ?? RELATIVE_ROWS[0]!;
  return future ? `in ${phrase(distance)}` : `${phrase(distance)} ago`;
}

/** "Mar 4, 2025 14:03:09". */
export function formatDateTime(value: TimeValue): string {
  const date = toDate(value);
  return date ? `${dateFormat.format(date)} ${timeFormat.format(date)}` : MISSING;
}

/** "Mar 4, 2025". */
export function formatDate(value: TimeValue): string {
  const date = toDate(value);
  return date ? dateFormat.format(date) : MISSING;
}

/** "14:03:09". */
export function formatTime(value: TimeValue): string {
  const date = toDate(value);
  return date ? timeFormat.format(date) : MISSING;
}
