import { beforeEach, describe, expect, it } from 'vitest';
import { notification } from '../../test/realtime-fixtures';
import type { Notification } from '@vantor/contract';
import { notificationRoute } from './notification-route';
import { notificationStore } from './notification-store';

const store = () => notificationStore.getState();
const titles = () => store().items.map((item) => item.title);

beforeEach(() => store().clear());

describe('notificationStore', () => {
  it('keeps the list newest first and counts the unread, whatever order it came in', () => {
    const older = notification({ title: 'older', created_at: '2025-03-04T10:00:00Z' });
    const newer = notification({ title: 'newer', created_at: '2025-03-04T12:00:00+01:00' });
    const newest = notification({
      title: 'newest',
      read: true,
      created_at: '2025-03-04T11:30:00Z',
    });
    store().setItems([older, newest, newer]);
    expect(titles()).toEqual(['newest', 'newer', 'older']);
    expect(store().unreadCount).toBe(2);
    expect(store().loaded).toBe(true);
  });

  it('pushes a new one into its place and ignores one whose id it has', () => {
    const first = notification({ title: 'first' });
    store().setItems([first]);
    const second = notification({ title: 'second' });
    store().push(second);
    store().push({ ...second, title: 'again' });
    store().push(first);
    expect(titles()).toEqual(['second', 'first']);
    expect(store().unreadCount).toBe(2);
  });

  it('marks one or all read, removes and clears, recounting each time', () => {
    const [a, b, c] = [notification(), notification(), notification()] as [
      Notification,
      Notification,
      Notification,
    ];
    store().setItems([a, b, c]);
    store().markRead(b.id);
    expect(store().unreadCount).toBe(2);
    expect(store().items.find((item) => item.id === b.id)?.read).toBe(true);
    store().markRead('5e4d3c2b-0000-4000-8000-999999999999');
    expect(store().unreadCount).toBe(2);
    store().remove(a.id);
    expect(store().items).toHaveLength(2);
    expect(store().unreadCount).toBe(1);
    store().markAllRead();
    expect(store().unreadCount).toBe(0);
    expect(store().items.every((item) => item.read)).toBe(true);
    store().clear();
    expect(store()).toMatchObject({ items: [], unreadCount: 0, loaded: false });
  });

  it('survives a server list with unreadable entries and times', () => {
    const good = notification({ title: 'good' });
    const noTime = notification({ title: 'no time', created_at: 'soon' });
    store().setItems([noTime, null, 'text', { title: 'no id' }, good] as unknown as Notification[]);
    expect(titles()).toEqual(['good', 'no time']);
  });
});

describe('notificationRoute', () => {
  it.each([
    ['/pull-requests/42', '/pull-requests/42'],
    ['/deployments/7?tab=logs', '/deployments/7?tab=logs'],
    [null, null],
    ['', null],
    ['https://example.com/', null],
    ['//example.com/path', null],
    ['/\\example.com', null],
    ['javascript:alert(1)', null],
    ['pull-requests/42', null],
  ])('link %j opens %j', (link, route) => {
    expect(notificationRoute(notification({ link }))).toBe(route);
  });
});
