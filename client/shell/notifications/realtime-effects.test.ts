import { QueryClient, type QueryKey } from '@tanstack/react-query';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { notificationStore } from '../../core/notifications';
import { INVALIDATION_GATHER_MS, InvalidationBatcher, queryKeys } from '../../core/query';
import type { RealtimeEvent } from '../../core/realtime';
import type { NotificationKind } from '../../core/vocabulary';
import { ids, notification, sampleEvents } from '../../test/realtime-fixtures';
import { applyRealtimeEvent } from './realtime-effects';

const otherId = '11111111-2222-4333-8444-555555555555';

/** Keys that screens would have cached, named so that a failure says which one moved. */
const cached: Record<string, QueryKey> = {
  'deployment detail': queryKeys.deployments.detail(ids.deployment),
  'other deployment detail': queryKeys.deployments.detail(otherId),
  'deployment list': queryKeys.deployments.list({ project_id: ids.project }),
  'deployment logs': queryKeys.deployments.logs(ids.deployment),
  'other deployment logs': queryKeys.deployments.logs(otherId),
  'environment list': queryKeys.environments.list({ project_id: ids.project }),
  'activity list': queryKeys.activities.list({ per_page: 50 }),
  'pull request detail': queryKeys.pullRequests.detail(ids.pullRequest),
  'other pull request detail': queryKeys.pullRequests.detail(otherId),
  'pull request list': queryKeys.pullRequests.list({ status: 'open' }),
  'pull request reviews': queryKeys.pullRequests.reviews(ids.pullRequest),
  'pull request checks': queryKeys.pullRequests.checks(ids.pullRequest),
  'other pull request checks': queryKeys.pullRequests.checks(otherId),
  'pull request files': queryKeys.pullRequests.files(ids.pullRequest),
  'notification list': queryKeys.notifications.list({ per_page: 50 }),
  'project list': queryKeys.projects.list({ per_page: 50 }),
};

function invalidatedBy(event: RealtimeEvent): string[] {
  const queryClient = new QueryClient();
  for (const key of Object.values(cached)) queryClient.setQueryData(key, { cached: true });
  vi.useFakeTimers();
  try {
    const invalidations = new InvalidationBatcher(queryClient).open();
    applyRealtimeEvent(event, { invalidations, toast: () => '' });
    vi.advanceTimersByTime(INVALIDATION_GATHER_MS);
  } finally {
    vi.useRealTimers();
  }
  return Object.entries(cached)
    .filter(([, key]) => queryClient.getQueryState(key)?.isInvalidated)
    .map(([name]) => name)
    .sort();
}

beforeEach(() => notificationStore.getState().clear());

/** A notification changes only the list and the toasts; no key is refreshed. */
const invalidations = { invalidate: vi.fn(), close: vi.fn() };

describe('events refresh the data they touched', () => {
  // Invalidating the kind's `all` reaches every key of that kind, detail and logs included.
  const allDeployments = [
    'deployment detail',
    'deployment list',
    'deployment logs',
    'other deployment detail',
    'other deployment logs',
  ];

  it.each([
    ['deployment.started', allDeployments],
    ['deployment.progress', allDeployments],
    ['deployment.completed', [...allDeployments, 'activity list', 'environment list']],
    ['deployment.log', ['deployment logs']],
    ['review.created', ['pull request detail', 'pull request reviews']],
    ['review.updated', ['pull request detail', 'pull request reviews']],
    [
      'pull_request.updated',
      [
        'other pull request checks',
        'other pull request detail',
        'pull request checks',
        'pull request detail',
        'pull request files',
        'pull request list',
        'pull request reviews',
      ],
    ],
    ['ci.started', ['pull request checks']],
    ['ci.completed', ['pull request checks']],
    ['activity.created', ['activity list']],
    ['notification.created', []],
  ] as const)('%s', (name, expected) => {
    expect(invalidatedBy(sampleEvents[name])).toEqual([...expected].sort());
  });
});

describe('a new notification', () => {
  it.each([
    ['deployment_failed', 'danger'],
    ['ci_failed', 'danger'],
    ['review_requested', 'info'],
    ['deployment_succeeded', 'info'],
  ] as const)('of kind %s is listed and toasted in the %s tone', (kind: NotificationKind, tone) => {
    const toast = vi.fn(() => 'toast-1');
    const payload = notification({ kind, title: 'Build broke', body: 'main is red' });
    applyRealtimeEvent(
      { event: 'notification.created', payload, ts: payload.created_at },
      { invalidations, toast },
    );
    expect(toast).toHaveBeenCalledWith({ title: 'Build broke', description: 'main is red', tone });
    expect(notificationStore.getState().items).toEqual([payload]);
  });

  it('already listed is not added or counted again, but still toasted', () => {
    const payload = notification();
    notificationStore.getState().setItems([payload, notification()]);
    const toast = vi.fn(() => 'toast-1');
    applyRealtimeEvent(
      { event: 'notification.created', payload, ts: payload.created_at },
      { invalidations, toast },
    );
    expect(notificationStore.getState().items).toHaveLength(2);
    expect(notificationStore.getState().unreadCount).toBe(2);
    expect(toast).toHaveBeenCalledTimes(1);
  });
});
