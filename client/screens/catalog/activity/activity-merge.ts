import type { ActivityEvent, Page } from '@vantor/contract';

/** Milliseconds of an activity's time; an unreadable one sorts after every real time. */
export function createdTime(activity: Pick<ActivityEvent, 'created_at'>): number {
  const time = typeof activity.created_at === 'string' ? Date.parse(activity.created_at) : NaN;
  return Number.isNaN(time) ? Number.NEGATIVE_INFINITY : time;
}

/** The live list with a newly delivered activity in front, unless it is already there. */
export function withLiveActivity(
  live: readonly ActivityEvent[],
  activity: ActivityEvent,
): readonly ActivityEvent[] {
  return live.some((entry) => entry.id === activity.id) ? live : [activity, ...live];
}

/**
 * The live and fetched activities as one list, newest first. A fetched activity replaces a live
 * one with the same id, because the server's copy is the settled one.
 */
export function mergeActivities(
  live: readonly ActivityEvent[],
  pages: readonly Pick<Page<ActivityEvent>, 'items'>[],
): ActivityEvent[] {
  const byId = new Map<string, ActivityEvent>();
  for (const activity of live) byId.set(activity.id, activity);
  for (const page of pages) {
    for (const activity of page.items) byId.set(activity.id, activity);
  }
  return [...byId.values()].sort((a, b) => createdTime(b) - createdTime(a) || 0);
}

/** The next page after this one, or none when the server has no more. */
export function nextPageOf(page: Pick<Page<unknown>, 'page' | 'has_more'>): number | undefined {
  return page.has_more === true && Number.isInteger(page.page) ? page.page + 1 : undefined;
}

export interface ArrivalCheck {
  /** The newest time shown so far, to remember for the next check. */
  readonly newest: number | null;
  /** Activities newer than the time remembered before; none on the first look. */
  readonly arrived: readonly string[];
}

/**
 * Which activities arrived since the last look. The first look over a list only remembers its
 * newest time, so what loads first is never marked.
 */
export function checkArrivals(
  remembered: number | null,
  activities: readonly ActivityEvent[],
): ArrivalCheck {
  if (activities.length === 0) return { newest: remembered, arrived: [] };
  const newest = Math.max(...activities.map(createdTime));
  if (!Number.isFinite(newest)) return { newest: remembered, arrived: [] };
  if (remembered === null) return { newest, arrived: [] };
  if (newest <= remembered) return { newest: remembered, arrived: [] };
  const arrived = activities
    .filter((activity) => createdTime(activity) > remembered)
    .map((activity) => activity.id);
  return { newest, arrived };
}
