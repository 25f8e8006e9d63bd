import { describe, expect, it } from 'vitest';
import { queryKeys } from '../../../core/query';
import type { RealtimeEvent } from '../../../core/realtime';
import { detailInvalidations } from './detail-realtime';

const id = 'pr-1';
const event = (name: string, payload: object) =>
  ({ event: name, payload, ts: '2025-01-01T00:00:00Z' }) as unknown as RealtimeEvent;
const keys = queryKeys.pullRequests;

describe('realtime events on the detail page', () => {
  it.each([
    ['pull_request.updated', { id }, [keys.detail(id)]],
    ['pull_request.updated', { id: 'other' }, []],
    [
      'review.created',
      { pull_request_id: id },
      [keys.reviews(id), keys.threads(id), keys.detail(id)],
    ],
    ['review.updated', { pull_request_id: 'other' }, []],
    ['ci.completed', { pull_request_id: id }, [keys.checks(id), keys.detail(id)]],
    ['ci.started', { pull_request_id: 'other' }, []],
    ['deployment.started', {}, [keys.deployments(id), queryKeys.deployments.all]],
    ['deployment.completed', {}, [keys.deployments(id), queryKeys.deployments.all]],
    ['deployment.progress', {}, [keys.deployments(id)]],
    ['activity.created', {}, [keys.timeline(id)]],
    ['notification.created', {}, []],
  ])('%s %o', (name, payload, expected) => {
    expect(detailInvalidations(event(name, payload), id)).toEqual(expected);
  });
});
