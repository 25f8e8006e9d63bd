import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createToastQueue, toastId } from './toast-queue';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

const titlesOf = (queue: ReturnType<typeof createToastQueue>) =>
  queue.store.getState().toasts.map((toast) => `${toast.title}${toast.open ? '' : ' (closing)'}`);

describe('toast queue', () => {
  it('keeps the last four when five are raised quickly', () => {
    const queue = createToastQueue();
    for (const title of ['1', '2', '3', '4', '5']) queue.toast({ title });
    expect(titlesOf(queue)).toEqual(['2', '3', '4', '5']);
  });

  it('closes after 5 s by default, then removes the toast 160 ms later', () => {
    const queue = createToastQueue();
    queue.toast({ title: 'Saved', tone: 'success' });
    vi.advanceTimersByTime(4_999);
    expect(titlesOf(queue)).toEqual(['Saved']);
    vi.advanceTimersByTime(1);
    expect(titlesOf(queue)).toEqual(['Saved (closing)']);
    vi.advanceTimersByTime(159);
    expect(titlesOf(queue)).toEqual(['Saved (closing)']);
    vi.advanceTimersByTime(1);
    expect(titlesOf(queue)).toEqual([]);
  });

  it('honours its own duration and keeps one whose duration is not a positive number', () => {
    const queue = createToastQueue();
    queue.toast({ title: 'quick', duration: 1_000 });
    queue.toast({ title: 'kept', duration: Number.POSITIVE_INFINITY });
    queue.toast({ title: 'kept too', duration: Number.NaN });
    vi.advanceTimersByTime(1_160);
    expect(titlesOf(queue)).toEqual(['kept', 'kept too']);
    vi.advanceTimersByTime(24 * 60 * 60_000);
    expect(titlesOf(queue)).toEqual(['kept', 'kept too']);
  });

  it('dismisses at once on request, and a second dismiss or an unknown id changes nothing', () => {
    const queue = createToastQueue();
    const id = queue.toast({ title: 'Saved' });
    queue.dismiss(id);
    expect(titlesOf(queue)).toEqual(['Saved (closing)']);
    vi.advanceTimersByTime(100);
    queue.dismiss(id);
    queue.dismiss('toast-unknown');
    vi.advanceTimersByTime(60);
    expect(titlesOf(queue)).toEqual([]);
  });

  it('a toast pushed out leaves no timer behind that could touch the others', () => {
    const queue = createToastQueue();
    queue.toast({ title: 'oldest', duration: 100 });
    for (const title of ['2', '3', '4', '5']) queue.toast({ title, duration: 10_000 });
    vi.advanceTimersByTime(1_000);
    expect(titlesOf(queue)).toEqual(['2', '3', '4', '5']);
    expect(vi.getTimerCount()).toBe(4);
  });

  it('dispose cancels every pending close and removal', () => {
    const queue = createToastQueue();
    const id = queue.toast({ title: 'closing' });
    queue.toast({ title: 'open' });
    queue.dismiss(id);
    queue.dispose();
    expect(vi.getTimerCount()).toBe(0);
  });

  it('defaults to the neutral tone and keeps description and action', () => {
    const queue = createToastQueue();
    const onClick = () => undefined;
    queue.toast({
      title: 'Signed out',
      description: 'Bye.',
      action: { label: 'Sign back in', onClick },
    });
    expect(queue.store.getState().toasts[0]).toMatchObject({
      tone: 'neutral',
      description: 'Bye.',
      action: { label: 'Sign back in', onClick },
    });
  });
});

describe('toastId', () => {
  it('is "toast-", the time in base 36 and five random base-36 characters', () => {
    expect(toastId(1_700_000_000_000, () => 0)).toBe(
      `toast-${(1_700_000_000_000).toString(36)}-00000`,
    );
    expect(toastId(36, () => 0.9999)).toBe('toast-10-zzzzz');
    expect(createToastQueue().toast({ title: 'x' })).toMatch(/^toast-[0-9a-z]+-[0-9a-z]{5}$/);
  });
});
