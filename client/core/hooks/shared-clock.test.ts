import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { clockNow, subscribeToClock } from './shared-clock';

function setVisibility(state: DocumentVisibilityState): void {
  Object.defineProperty(document, 'visibilityState', { configurable: true, value: state });
  document.dispatchEvent(new Event('visibilitychange'));
}

describe('shared clock', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date('2025-03-04T12:00:00Z'));
  });
  afterEach(() => {
    setVisibility('visible');
    vi.useRealTimers();
  });

  it('runs one interval for many subscribers and stops when the last leaves', () => {
    const first = vi.fn();
    const second = vi.fn();
    const leaveFirst = subscribeToClock(first);
    const leaveSecond = subscribeToClock(second);
    expect(vi.getTimerCount()).toBe(1);

    vi.advanceTimersByTime(30_000);
    expect(first).toHaveBeenCalledTimes(1);
    expect(second).toHaveBeenCalledWith(Date.parse('2025-03-04T12:00:30Z'));
    expect(clockNow()).toBe(Date.parse('2025-03-04T12:00:30Z'));

    leaveFirst();
    expect(vi.getTimerCount()).toBe(1);
    leaveSecond();
    expect(vi.getTimerCount()).toBe(0);
  });

  it('lets the shortest request win while it is subscribed, then restores the interval', () => {
    const slow = vi.fn();
    const fast = vi.fn();
    const leaveSlow = subscribeToClock(slow);
    const leaveFast = subscribeToClock(fast, 5_000);
    // A longer request changes nothing.
    const leaveLonger = subscribeToClock(vi.fn(), 60_000);

    vi.advanceTimersByTime(5_000);
    expect(slow).toHaveBeenCalledTimes(1);
    expect(fast).toHaveBeenCalledTimes(1);
    expect(vi.getTimerCount()).toBe(1);

    leaveFast();
    vi.advanceTimersByTime(25_000);
    expect(slow).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(5_000);
    expect(slow).toHaveBeenCalledTimes(2);

    leaveLonger();
    leaveSlow();
  });

  it('pauses while the document is hidden and ticks at once when it shows again', () => {
    const listener = vi.fn();
    const leave = subscribeToClock(listener);

    setVisibility('hidden');
    vi.advanceTimersByTime(90_000);
    expect(listener).not.toHaveBeenCalled();

    setVisibility('visible');
    expect(listener).toHaveBeenCalledTimes(1);
    expect(listener).toHaveBeenCalledWith(Date.parse('2025-03-04T12:01:30Z'));
    leave();

    // Once stopped, becoming visible again wakes nobody.
    setVisibility('hidden');
    setVisibility('visible');
    expect(listener).toHaveBeenCalledTimes(1);
  });

  it('gives a first subscriber the current time, not the time the clock last ran', () => {
    subscribeToClock(vi.fn())();
    vi.setSystemTime(new Date('2025-03-04T13:00:00Z'));
    const leave = subscribeToClock(vi.fn());
    expect(clockNow()).toBe(Date.parse('2025-03-04T13:00:00Z'));
    leave();
  });
});
