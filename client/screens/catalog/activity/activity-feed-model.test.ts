import { describe, expect, it } from 'vitest';
import type { ActivityEvent, OrganizationMember, User } from '@vantor/contract';
import { activity as baseActivity, user as baseUser } from '../../../test/realtime-fixtures';
import {
  actorsOf,
  DEFAULT_ACTIVITY_FILTERS,
  filterActivities,
  filtersAreSet,
  kindsOfGroup,
} from './activity-filters';
import { checkArrivals, mergeActivities, nextPageOf, withLiveActivity } from './activity-merge';
import { feedRows, wantsNextPage } from './feed-rows';

const HOUR = 3_600_000;
// Local noon, so that a few hours either way stay on the same calendar day.
const NOW = new Date(2025, 5, 18, 12, 0, 0).getTime();

const person = (login: string, name: string): User => ({ ...baseUser, id: login, login, name });

function event(id: string, hoursAgo: number, changes: Partial<ActivityEvent> = {}): ActivityEvent {
  return {
    ...baseActivity,
    id,
    title: `Event ${id}`,
    created_at: new Date(NOW - hoursAgo * HOUR).toISOString(),
    ...changes,
  };
}

const idsOf = (list: readonly { id: string }[]) => list.map((entry) => entry.id);

describe('merging live and fetched activities', () => {
  it('shows an event delivered live and fetched later once, as fetched, newest first', () => {
    const live = [event('b', 1, { title: 'live copy' }), event('c', 0)];
    const pages = [{ items: [event('a', 3)] }, { items: [event('b', 1, { title: 'fetched' })] }];
    const merged = mergeActivities(live, pages);
    expect(idsOf(merged)).toEqual(['c', 'b', 'a']);
    expect(merged[1]?.title).toBe('fetched');
  });

  it('adds a live activity in front unless it is already there', () => {
    const first = withLiveActivity([], event('a', 1));
    expect(idsOf(withLiveActivity(first, event('b', 0)))).toEqual(['b', 'a']);
    expect(withLiveActivity(first, event('a', 1))).toBe(first);
  });

  it.each([
    [{ page: 1, has_more: true }, 2],
    [{ page: 4, has_more: true }, 5],
    [{ page: 4, has_more: false }, undefined],
    [{ page: Number.NaN, has_more: true }, undefined],
  ])('after page %j the next page is %s', (page, next) => {
    expect(nextPageOf(page)).toBe(next);
  });
});

describe('arrival marks', () => {
  it('marks nothing on the first look and only what is newer afterwards, all of a burst', () => {
    const loaded = [event('a', 2), event('b', 3)];
    const first = checkArrivals(null, loaded);
    expect(first.arrived).toEqual([]);
    const burst = [event('d', 0), event('c', 0.5), ...loaded];
    const second = checkArrivals(first.newest, burst);
    expect(second.arrived).toEqual(['d', 'c']);
    // An older page loading later brings nothing new.
    expect(checkArrivals(second.newest, [...burst, event('z', 30)]).arrived).toEqual([]);
  });

  it('waits for a list with a readable time before remembering anything', () => {
    expect(checkArrivals(null, [])).toEqual({ newest: null, arrived: [] });
    expect(checkArrivals(null, [event('x', 0, { created_at: 'soon' })]).newest).toBeNull();
  });
});

describe('client filters', () => {
  const list = [
    event('recent', 1, { actor: person('ada', 'Ada') }),
    event('old', 25, { actor: person('bo', 'Bo') }),
    event('older', 24 * 8, { actor: person('ada', 'Ada') }),
  ];
  it.each([
    [{ actor: 'all', range: 'all' }, ['recent', 'old', 'older']],
    [{ actor: 'all', range: 'today' }, ['recent']],
    [{ actor: 'all', range: '7d' }, ['recent', 'old']],
    [{ actor: 'ada', range: 'all' }, ['recent', 'older']],
    [{ actor: 'ada', range: '30d' }, ['recent', 'older']],
    [{ actor: 'nobody', range: 'all' }, []],
  ] as const)('%j keeps %j', (filters, kept) => {
    expect(idsOf(filterActivities(list, filters, NOW))).toEqual(kept);
  });

  it('counts as set when any filter or the search differs from its default', () => {
    expect(filtersAreSet(DEFAULT_ACTIVITY_FILTERS)).toBe(false);
    expect(filtersAreSet({ ...DEFAULT_ACTIVITY_FILTERS, search: '   ' })).toBe(false);
    for (const change of [
      { projectId: 'p1' },
      { actor: 'ada' },
      { kindGroup: 'ci' },
      { range: '7d' as const },
      { search: 'deploy' },
    ]) {
      expect(filtersAreSet({ ...DEFAULT_ACTIVITY_FILTERS, ...change })).toBe(true);
    }
  });

  it('asks for the CI kinds in order, and for no kind when the group is unknown', () => {
    expect(kindsOfGroup('ci').join(',')).toBe('ci_started,ci_passed,ci_failed');
    expect(kindsOfGroup('all')).toEqual([]);
    expect(kindsOfGroup('constructor')).toEqual([]);
  });

  it('offers members and actors once per login, the activity copy winning, by name', () => {
    const members: OrganizationMember[] = [
      { user: person('zed', 'Zed'), role: 'developer', created_at: baseUser.created_at },
      { user: person('ada', 'Ada (old name)'), role: 'developer', created_at: baseUser.created_at },
    ];
    const actors = actorsOf(members, [
      event('a', 1, { actor: person('ada', 'Ada Byron') }),
      event('b', 1, { actor: person('bo', 'Bo') }),
      // A blank name shows, and sorts, as the login.
      event('c', 1, { actor: person('quietfox', ' ') }),
    ]);
    expect(actors.map((actor) => actor.login)).toEqual(['ada', 'bo', 'quietfox', 'zed']);
  });
});

describe('feed rows', () => {
  it('groups by local day with counts, labels and the last entry of each day', () => {
    const rows = feedRows([event('a', 1), event('b', 2), event('c', 24), event('d', 24 * 3)], NOW);
    expect(
      rows.map((row) =>
        row.kind === 'day' ? `${row.label}:${row.count}` : `${row.id}${row.last ? '!' : ''}`,
      ),
    ).toEqual(['Today:2', 'a', 'b!', 'Yesterday:1', 'c!', 'Jun 15, 2025:1', 'd!']);
    const midnight = new Date(2025, 5, 18).getTime();
    expect(rows[0]?.id).toBe(`day-${midnight}`);
  });

  it('puts an activity with an unreadable time under the day before it', () => {
    const rows = feedRows([event('a', 1), event('b', 0, { created_at: 'later' })], NOW);
    expect(rows.map((row) => row.id)).toEqual([rows[0]?.id, 'a', 'b']);
    expect(feedRows([event('b', 0, { created_at: 'later' })], NOW)[0]).toMatchObject({
      label: 'Unknown day',
      count: 1,
    });
  });

  it.each([
    [
      'near the end',
      { hasNextPage: true, fetchingNextPage: false, rowCount: 50, lastRenderedIndex: 47 },
      true,
    ],
    [
      'far from the end',
      { hasNextPage: true, fetchingNextPage: false, rowCount: 50, lastRenderedIndex: 46 },
      false,
    ],
    [
      'while a page loads',
      { hasNextPage: true, fetchingNextPage: true, rowCount: 50, lastRenderedIndex: 49 },
      false,
    ],
    [
      'with no next page',
      { hasNextPage: false, fetchingNextPage: false, rowCount: 50, lastRenderedIndex: 49 },
      false,
    ],
    [
      'with no rows',
      { hasNextPage: true, fetchingNextPage: false, rowCount: 0, lastRenderedIndex: 0 },
      false,
    ],
  ])('asks for the next page %s: %s', (_name, state, expected) => {
    expect(wantsNextPage(state)).toBe(expected);
  });
});
