import { describe, expect, it } from 'vitest';
import { deployment } from '../../../test/deployment-fixtures';
import type { TimeRange } from './deployment-filters';
import { groupByDay, localDateKey, runListEntries, runsInWindow } from './run-list-model';

// Times without a zone are local, so the calendar days hold in any zone.
const local = (text: string) => new Date(text).getTime();
const now = local('2025-03-05T09:00:00');

const run = (id: string, start: string | null, created = '2025-03-01T00:00:00') =>
  deployment({
    id,
    started_at: start === null ? null : new Date(local(start)).toISOString(),
    created_at: created,
  });

describe('run list', () => {
  const runs = [
    run('hour-ago', '2025-03-05T08:00:00'),
    run('day-ago', '2025-03-04T09:00:00'),
    run('two-days', '2025-03-03T08:59:00'),
    run('month-ago', '2025-02-03T09:00:00'),
    run('broken', null, 'not a time'),
    run('never-started', null, new Date(local('2025-03-05T07:00:00')).toISOString()),
  ];

  it.each<[TimeRange, string[]]>([
    ['24h', ['hour-ago', 'day-ago', 'never-started']],
    ['7d', ['hour-ago', 'day-ago', 'two-days', 'never-started']],
    // Exactly 30 days before is still inside.
    ['30d', ['hour-ago', 'day-ago', 'two-days', 'month-ago', 'never-started']],
    ['all', ['hour-ago', 'day-ago', 'two-days', 'month-ago', 'broken', 'never-started']],
  ])('the %s window keeps %j in the order given', (range, ids) => {
    expect(runsInWindow(runs, range, now).map((kept) => kept.id)).toEqual(ids);
  });

  it('groups by local day, newest first, with unparseable starts last', () => {
    const groups = groupByDay(runs, now);
    expect(
      groups.map((group) => [group.key, group.label, group.deployments.map((d) => d.id)]),
    ).toEqual([
      ['2025-03-05', 'Today', ['hour-ago', 'never-started']],
      ['2025-03-04', 'Yesterday', ['day-ago']],
      ['2025-03-03', 'Mon, Mar 3', ['two-days']],
      ['2025-02-03', 'Mon, Feb 3', ['month-ago']],
      ['unknown', 'Unknown date', ['broken']],
    ]);
  });

  it('names days by the calendar, not by 24-hour spans', () => {
    const groups = groupByDay(
      [
        run('just-after-midnight', '2025-03-05T00:30:00'),
        run('late-last-night', '2025-03-04T23:59:00'),
      ],
      now,
    );
    expect(groups.map((group) => [group.key, group.label])).toEqual([
      ['2025-03-05', 'Today'],
      ['2025-03-04', 'Yesterday'],
    ]);
    expect(localDateKey(local('2025-12-31T23:59:59'))).toBe('2025-12-31');
  });

  it('flattens groups into headers followed by their runs', () => {
    const entries = runListEntries(groupByDay(runs.slice(0, 2), now));
    expect(
      entries.map((entry) =>
        entry.kind === 'day' ? `${entry.key} ${entry.label} ${entry.count}` : entry.key,
      ),
    ).toEqual(['day:2025-03-05 Today 1', 'hour-ago', 'day:2025-03-04 Yesterday 1', 'day-ago']);
  });
});
