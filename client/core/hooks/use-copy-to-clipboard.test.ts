import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useCopyToClipboard } from './use-copy-to-clipboard';

const writeText = vi.fn<(text: string) => Promise<void>>();

describe('useCopyToClipboard', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText } });
  });
  afterEach(() => {
    vi.useRealTimers();
    writeText.mockReset();
  });

  it('reports a copy that worked for the reset time, and a new copy restarts it', async () => {
    writeText.mockResolvedValue(undefined);
    const { result } = renderHook(() => useCopyToClipboard(1_600));

    let worked: boolean | undefined;
    await act(async () => {
      worked = await result.current.copy('abc123');
    });
    expect(worked).toBe(true);
    expect(writeText).toHaveBeenCalledWith('abc123');
    expect(result.current).toMatchObject({ copied: true, failed: false });

    act(() => {
      vi.advanceTimersByTime(1_000);
    });
    await act(() => result.current.copy('again'));
    act(() => {
      vi.advanceTimersByTime(1_000);
    });
    expect(result.current.copied).toBe(true);
    act(() => {
      vi.advanceTimersByTime(600);
    });
    expect(result.current).toMatchObject({ copied: false, failed: false });
  });

  it('reports a failed copy without throwing', async () => {
    writeText.mockRejectedValue(new Error('denied'));
    const { result } = renderHook(() => useCopyToClipboard());

    let worked: boolean | undefined;
    await act(async () => {
      worked = await result.current.copy('abc123');
    });
    expect(worked).toBe(false);
    expect(result.current).toMatchObject({ copied: false, failed: true });
    act(() => {
      vi.advanceTimersByTime(1_600);
    });
    expect(result.current.failed).toBe(false);
  });
});
