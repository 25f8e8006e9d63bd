import { describe, expect, it } from 'vitest';
import type { Deployment, Page } from '@vantor/contract';
import { deployment, pageOf } from '../../../../test/deployment-fixtures';
import { deploymentListQueryOptions } from './get-deployments';

const pollingOf = (page: Page<Deployment> | undefined) => {
  const interval = deploymentListQueryOptions({ per_page: 100 }).refetchInterval;
  if (typeof interval !== 'function') throw new Error('The interval depends on the answer.');
  // Only the answer is read; the rest of the query does not matter here.
  return interval({ state: { data: page } } as unknown as Parameters<typeof interval>[0]);
};

describe('the deployment list', () => {
  it.each([
    ['polls every 5 s while a run is in progress', ['active', 'health_check'], 5_000],
    ['stops once every run has ended', ['active', 'failed', 'cancelled', 'rolled_back'], false],
    ['does not poll an empty page', [], false],
  ] as const)('%s', (_, statuses, expected) => {
    const runs = statuses.map((status) => deployment({ status }));
    expect(pollingOf(pageOf(runs).body)).toBe(expected);
  });

  it('does not poll before the first answer', () => {
    expect(pollingOf(undefined)).toBe(false);
  });
});
