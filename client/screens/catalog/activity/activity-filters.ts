import {
  displayName,
  type ActivityEvent,
  type OrganizationMember,
  type User,
} from '@vantor/contract';
import { activityKindGroups, type ActivityKindGroup } from '../../../kit';
import { createdTime } from './activity-merge';

export const DATE_RANGES = [
  { id: 'all', label: 'Any time', ms: null },
  { id: 'today', label: 'Last 24 hours', ms: 24 * 3_600_000 },
  { id: '7d', label: 'Last 7 days', ms: 7 * 24 * 3_600_000 },
  { id: '30d', label: 'Last 30 days', ms: 30 * 24 * 3_600_000 },
] as const;

export type DateRangeId = (typeof DATE_RANGES)[number]['id'];

export interface ActivityFilters {
  /** A project id, or "all". */
  readonly projectId: string;
  /** A login, or "all". */
  readonly actor: string;
  /** A kind group id, or "all". */
  readonly kindGroup: string;
  readonly range: DateRangeId;
  readonly search: string;
}

export const DEFAULT_ACTIVITY_FILTERS: ActivityFilters = {
  projectId: 'all',
  actor: 'all',
  kindGroup: 'all',
  range: 'all',
  search: '',
};

export function filtersAreSet(filters: ActivityFilters): boolean {
  return (
    filters.projectId !== DEFAULT_ACTIVITY_FILTERS.projectId ||
    filters.actor !== DEFAULT_ACTIVITY_FILTERS.actor ||
    filters.kindGroup !== DEFAULT_ACTIVITY_FILTERS.kindGroup ||
    filters.range !== DEFAULT_ACTIVITY_FILTERS.range ||
    filters.search.trim() !== ''
  );
}

/** The kinds of a group; none for "all" or a group this client does not know. */
export function kindsOfGroup(groupId: string): ActivityKindGroup['kinds'] {
  return activityKindGroups.find((group) => group.id === groupId)?.kinds ?? [];
}

function rangeMs(range: string): number | null {
  return DATE_RANGES.find((entry) => entry.id === range)?.ms ?? null;
}

/**
 * The activities the actor and date range keep. Both apply to what is loaded, so changing them
 * asks the server for nothing.
 */
export function filterActivities(
  activities: readonly ActivityEvent[],
  filters: Pick<ActivityFilters, 'actor' | 'range'>,
  now: number,
): ActivityEvent[] {
  const span = rangeMs(filters.range);
  const since = span === null ? null : now - span;
  return activities.filter(
    (activity) =>
      (filters.actor === 'all' || activity.actor?.login === filters.actor) &&
      (since === null || createdTime(activity) >= since),
  );
}

/**
 * Everyone who can be chosen as actor: the members and whoever acted in what is loaded, one per
 * login (an activity's copy wins), by name.
 */
export function actorsOf(
  members: readonly OrganizationMember[],
  activities: readonly ActivityEvent[],
): User[] {
  const byLogin = new Map<string, User>();
  for (const member of members) {
    if (member.user?.login) byLogin.set(member.user.login, member.user);
  }
  for (const activity of activities) {
    if (activity.actor?.login) byLogin.set(activity.actor.login, activity.actor);
  }
  return [...byLogin.values()].sort((a, b) => displayName(a).localeCompare(displayName(b)));
}
