import { describe, expect, it } from 'vitest';
import type { Deployment } from '@vantor/contract';
import { deployment } from '../../../test/deployment-fixtures';
import { dayBucket, deploymentStats, sparklineHeights } from './deployment-stats';

// Times without a zone are local, so the buckets hold in any zone.
const local = (text: string) => new Date(text).getTime();
const now = local('2025-03-10T09:00:00');
const at = (text: string) => new Date(local(text)).toISOString();

const run = (start: string, overrides: Partial<Deployment> = {}) =>
  deployment({ started_at: at(start), ...overrides });

describe('deployment stats', () => {
  it.each([
    ['today, just after midnight', '2025-03-10T00:01:00', 6],
    ['late yesterday', '2025-03-09T23:59:00', 5],
    ['six days ago', '2025-03-04T00:00:00', 0],
    ['seven days ago', '2025-03-03T23:59:00', null],
    ['tomorrow', '2025-03-11T08:00:00', null],
  ])('puts a run started %s (%s) in bucket %s', (_, start, bucket) => {
    expect(dayBucket(local(start), now)).toBe(bucket);
  });

  it('figures success, duration, today and series over the runs', () => {
    const stats = deploymentStats(
      [
        run('2025-03-10T08:00:00', { status: 'active', duration_ms: 10_000, environment_id: 'a' }),
        run('2025-03-10T07:00:00', { status: 'failed', duration_ms: 21_000, environment_id: 'b' }),
        run('2025-03-10T06:00:00', { status: 'cancelled', duration_ms: null, environment_id: 'b' }),
        run('2025-03-08T06:00:00', {
          status: 'rolled_back',
          duration_ms: 30_000,
          environment_id: 'a',
        }),
        run('2025-03-08T05:00:00', { status: 'active', duration_ms: 40_001, environment_id: 'a' }),
        run('2025-02-01T05:00:00', { status: 'active', duration_ms: null, environment_id: 'c' }),
      ],
      now,
    );
    expect(stats).toEqual({
      // 3 successful of 5 finished: the cancelled run counts neither way; the run older than
      // the week still counts, only the series leave it out.
      successRate: 60,
      averageDurationMs: Math.round((10_000 + 21_000 + 30_000 + 40_001) / 4),
      deploysToday: 3,
      // a: live (run of 08:00 today), b: failed last, c: live.
      activeEnvironments: 2,
      finishedCount: 5,
      successRateSeries: [0, 0, 0, 0, 50, 0, 50],
      durationSeries: [0, 0, 0, 0, 35_001, 0, 15_500],
      countSeries: [0, 0, 0, 0, 2, 0, 3],
      environmentSeries: [0, 0, 0, 0, 1, 0, 2],
    });
  });

  it('has no success rate or duration when nothing finished or was timed', () => {
    const stats = deploymentStats(
      [run('2025-03-10T08:00:00', { status: 'cancelled', duration_ms: null })],
      now,
    );
    expect(stats.successRate).toBeNull();
    expect(stats.finishedCount).toBe(0);
    expect(stats.averageDurationMs).toBeNull();
    expect(deploymentStats([], now).successRate).toBeNull();
  });

  it.each<[string, Partial<Deployment>[], number]>([
    [
      'the first listed of two equal starts decides: live',
      [{ status: 'active' }, { status: 'failed' }],
      1,
    ],
    [
      'the first listed of two equal starts decides: failed',
      [{ status: 'failed' }, { status: 'active' }],
      0,
    ],
    ['a running latest run counts', [{ status: 'health_check' }], 1],
    ['a cancelled latest run does not', [{ status: 'cancelled' }], 0],
  ])('active environments: %s', (_, runs, expected) => {
    const stats = deploymentStats(
      runs.map((overrides) => run('2025-03-10T08:00:00', { environment_id: 'env', ...overrides })),
      now,
    );
    expect(stats.activeEnvironments).toBe(expected);
  });

  it('lets a later run of an environment replace an earlier one whatever the order', () => {
    const earlier = run('2025-03-09T08:00:00', { environment_id: 'env', status: 'active' });
    const later = run('2025-03-10T08:00:00', { environment_id: 'env', status: 'failed' });
    expect(deploymentStats([earlier, later], now).activeEnvironments).toBe(0);
    expect(deploymentStats([later, earlier], now).activeEnvironments).toBe(0);
  });

  it.each([
    ['scaled to the largest value', [0, 5, 10], [8, 50, 100]],
    ['at least 8 percent', [1, 100], [8, 100]],
    ['with 1 as the scale of an empty week', [0, 0, 1], [8, 8, 100]],
    ['rounded', [1, 3], [33, 100]],
  ])('draws sparkline bars %s', (_, values, heights) => {
    expect(sparklineHeights(values)).toEqual(heights);
  });
});
