import { renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { usePaintMark } from './use-paint-mark';

const marks = (name: string) => performance.getEntriesByName(name, 'mark');

describe('usePaintMark', () => {
  beforeEach(() => {
    vi.useFakeTimers({
      toFake: ['setTimeout', 'clearTimeout', 'requestAnimationFrame', 'cancelAnimationFrame'],
    });
    performance.clearMarks();
  });
  afterEach(() => vi.useRealTimers());

  it('marks once, after the next frame has been painted, not when the component mounts', () => {
    renderHook(() => usePaintMark('screen-painted'));
    expect(marks('screen-painted')).toHaveLength(0);
    vi.advanceTimersToNextFrame();
    expect(marks('screen-painted')).toHaveLength(0);
    vi.runOnlyPendingTimers();
    expect(marks('screen-painted')).toHaveLength(1);
    vi.advanceTimersToNextFrame();
    vi.runOnlyPendingTimers();
    expect(marks('screen-painted')).toHaveLength(1);
  });

  it.each([
    ['before the frame', () => undefined],
    ['between the frame and the paint', () => vi.advanceTimersToNextFrame()],
  ])('leaves no mark when the component goes away %s', (_when, advance) => {
    const { unmount } = renderHook(() => usePaintMark('screen-painted'));
    advance();
    unmount();
    vi.advanceTimersToNextFrame();
    vi.runAllTimers();
    expect(marks('screen-painted')).toHaveLength(0);
  });
});
