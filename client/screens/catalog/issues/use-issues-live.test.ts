import { describe, expect, it } from 'vitest';
import type { RealtimeEvent } from '../../../core/realtime';
import { issueKeysOf } from './use-issues-live';

const notification = (link: string | null) =>
  ({
    event: 'notification.created',
    payload: { link },
  }) as unknown as RealtimeEvent;

describe('issueKeysOf', () => {
  it.each([
    [notification('/issues?issue=abc-1'), [['issues'], ['issues', 'abc-1', 'comments']]],
    [notification('/issues?state=open&issue=a%2Fb'), [['issues'], ['issues', 'a/b', 'comments']]],
    [notification('/issues'), [['issues']]],
    [notification('/issues?issue=%E0%A4%A'), [['issues']]],
    [notification('/pull-requests/1'), []],
    [notification(null), []],
    [{ event: 'activity.created', payload: {} } as unknown as RealtimeEvent, []],
  ])('%j refreshes %j', (event, keys) => {
    expect(issueKeysOf(event)).toEqual(keys);
  });
});
