import { describe, expect, it } from 'vitest';
import { queryKeys } from '../../../../core/query';
import type { RealtimeEvent } from '../../../../core/realtime';
import { feedKeysOf, feedParams, feedTopics } from './use-activity-feed';

const none = { projectId: null, organizationId: null, kinds: [], q: '' };

describe('the feed source', () => {
  it.each([
    ['a project', { ...none, projectId: 'p1', organizationId: 'o1' }, ['project:p1']],
    ['an organization', { ...none, organizationId: 'o1' }, ['organization:o1']],
    ['nothing selected', none, []],
  ])('listens to %s', (_name, source, topics) => {
    expect(feedTopics(source)).toEqual(topics);
  });

  it('sends only the filters that are set', () => {
    expect(feedParams(none)).toEqual({ per_page: 50 });
    expect(feedParams({ ...none, projectId: 'p1', kinds: ['ci_started'], q: 'deploy' })).toEqual({
      project_id: 'p1',
      kind: ['ci_started'],
      q: 'deploy',
      per_page: 50,
    });
  });

  it.each([
    ['deployment.started', true],
    ['deployment.completed', true],
    ['review.created', true],
    ['review.updated', true],
    ['pull_request.updated', true],
    ['ci.completed', true],
    ['ci.started', false],
    ['deployment.log', false],
    // Delivered activities join the live list instead.
    ['activity.created', false],
  ])('%s refreshes the pages: %s', (name, refreshes) => {
    const event = { event: name } as RealtimeEvent;
    expect(feedKeysOf(event)).toEqual(refreshes ? [queryKeys.activities.all] : []);
  });
});
