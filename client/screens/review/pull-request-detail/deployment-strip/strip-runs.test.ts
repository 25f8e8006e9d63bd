import { describe, expect, it } from 'vitest';
import type { Deployment } from '@vantor/contract';
import { deployment } from '../../../../test/deployment-fixtures';
import { selectedStripRun, stripRuns } from './strip-runs';

const run = (id: string, created_at = '2025-03-01T10:00:00Z') => deployment({ id, created_at });
const ids = (runs: readonly Deployment[]) => runs.map((each) => each.id);
const series = (prefix: string, count: number) =>
  Array.from({ length: count }, (_, index) => run(`${prefix}${index + 1}`));

describe('stripRuns', () => {
  it('lists the 3 runs of the pull request first, then 3 of the 10 project runs', () => {
    expect(ids(stripRuns(series('pr', 3), series('project', 10)))).toEqual([
      'pr1',
      'pr2',
      'pr3',
      'project1',
      'project2',
      'project3',
    ]);
  });

  it('skips project runs that are the pull request runs themselves', () => {
    const own = series('pr', 2);
    const project = [own[1], run('a'), own[0], run('b'), run('c'), run('d'), run('e')];
    expect(ids(stripRuns(own, project as Deployment[]))).toEqual([
      'pr1',
      'pr2',
      'a',
      'b',
      'c',
      'd',
    ]);
  });

  it.each([
    { own: 0, project: 0, expected: [] },
    { own: 0, project: 4, expected: ['project1', 'project2', 'project3', 'project4'] },
    { own: 8, project: 2, expected: ['pr1', 'pr2', 'pr3', 'pr4', 'pr5', 'pr6'] },
  ])(
    '$own own runs and $project project runs give $expected.length',
    ({ own, project, expected }) => {
      expect(ids(stripRuns(series('pr', own), series('project', project)))).toEqual(expected);
    },
  );
});

describe('selectedStripRun', () => {
  const runs = [
    run('older', '2025-03-01T09:00:00Z'),
    run('latest', '2025-03-01T11:00:00Z'),
    run('broken', 'not a time'),
    run('middle', '2025-03-01T10:00:00Z'),
  ];

  it.each([
    { picked: null, expected: 'latest' },
    { picked: 'middle', expected: 'middle' },
    { picked: 'gone-from-the-list', expected: 'latest' },
  ])('picked $picked selects $expected', ({ picked, expected }) => {
    expect(selectedStripRun(runs, picked)?.id).toBe(expected);
  });

  it('selects nothing without runs', () => {
    expect(selectedStripRun([], 'latest')).toBeNull();
  });
});
