import { describe, expect, it } from 'vitest';
import {
  DEFAULT_FILTERS,
  filtersAreSet,
  listParams,
  withProject,
  type DeploymentFilters,
} from './deployment-filters';

const filters = (changes: Partial<DeploymentFilters>): DeploymentFilters => ({
  ...DEFAULT_FILTERS,
  ...changes,
});

describe('deployment filters', () => {
  it.each<[string, Partial<DeploymentFilters>, boolean]>([
    ['defaults', {}, false],
    ['blank search text', { q: '   ' }, false],
    ['search text', { q: 'x' }, true],
    ['a range other than 7 days alone', { range: '24h' }, true],
    ['range "all"', { range: 'all' }, true],
    ['a project', { projectId: 'p1' }, true],
    ['an environment', { environmentId: 'e1' }, true],
    ['a status', { status: 'queued' }, true],
    ['a branch', { branch: 'main' }, true],
  ])('%s: set %s', (_, changes, set) => {
    expect(filtersAreSet(filters(changes))).toBe(set);
  });

  it('resets the environment when the project changes', () => {
    expect(withProject(filters({ projectId: 'p1', environmentId: 'e1' }), 'p2')).toEqual(
      filters({ projectId: 'p2' }),
    );
  });

  it.each([
    ['only the page size by default', {}, '', { per_page: 100 }],
    [
      'every server filter, trimmed',
      { projectId: ' p1 ', environmentId: 'e1', status: 'failed', branch: ' main' },
      '  fix ',
      {
        project_id: 'p1',
        environment_id: 'e1',
        status: 'failed',
        branch: 'main',
        q: 'fix',
        per_page: 100,
      },
    ],
    ['no blank or "all" text', { branch: '  ' }, ' all ', { per_page: 100 }],
    ['never the time window', { range: '24h' }, '', { per_page: 100 }],
  ] as const)('asks for %s', (_, changes, q, expected) => {
    expect(listParams(filters(changes), q)).toEqual(expected);
  });
});
