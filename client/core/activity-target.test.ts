import { describe, expect, it } from 'vitest';
import { activityTarget } from './activity-target';

describe('activity targets', () => {
  it.each([
    ['pull_request', 'p1', '/pull-requests/p1'],
    ['deployment', 'd1', '/deployments/d1'],
    ['repository', 'r1', '/repositories/r1'],
    ['environment', 'e1', '/environments'],
    ['issue', 'i1', '/issues'],
    ['user', 'u1', null],
    ['toString', 'x1', null],
    ['pull_request', null, null],
    ['pull_request', '../settings', '/pull-requests/..%2Fsettings'],
  ])('%s %s → %s', (type, id, to) => {
    expect(activityTarget({ target_type: type, target_id: id })).toBe(to);
  });
});
