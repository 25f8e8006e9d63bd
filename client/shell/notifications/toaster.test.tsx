import { act, render, renderHook, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useEffect } from 'react';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { ToastProvider, useToast, type ToastOptions } from '../../core/toast';
import { installDomStandIns } from '../../test/dom-stand-ins';
import { Toaster } from './toaster';

const controls = { raise: (_options: ToastOptions): string => '' };
const raise = (options: ToastOptions) => controls.raise(options);

function Raiser() {
  const { toast } = useToast();
  useEffect(() => {
    controls.raise = toast;
  }, [toast]);
  return null;
}

function renderToaster() {
  return render(
    <ToastProvider>
      <Raiser />
      <Toaster />
    </ToastProvider>,
  );
}

const region = () => screen.getByRole('region', { name: 'Messages (F8)' });
const shownTitles = () =>
  within(region())
    .queryAllByRole('listitem')
    .map((item) => item.textContent);

beforeAll(installDomStandIns);
beforeEach(() => vi.useFakeTimers({ shouldAdvanceTime: true }));
afterEach(() => vi.useRealTimers());

describe('Toaster', () => {
  it('shows the last four of five toasts raised quickly, in a landmark region', () => {
    renderToaster();
    act(() => {
      for (const title of ['One', 'Two', 'Three', 'Four', 'Five']) raise({ title });
    });
    expect(shownTitles()).toEqual(['Two', 'Three', 'Four', 'Five']);
  });

  it('shows title and description, and goes 5 s later after its exit', () => {
    renderToaster();
    act(() => {
      raise({ title: 'Deployment failed', description: 'orbisco to production', tone: 'danger' });
    });
    const card = within(region()).getByRole('listitem');
    expect(card).toHaveTextContent('Deployment failed');
    expect(card).toHaveTextContent('orbisco to production');
    act(() => {
      vi.advanceTimersByTime(5_000);
    });
    expect(card).toHaveAttribute('data-state', 'closed');
    act(() => {
      vi.advanceTimersByTime(160);
    });
    expect(shownTitles()).toEqual([]);
  });

  it('announces a toast in a live region, failures assertively', () => {
    renderToaster();
    act(() => {
      raise({ title: 'Deployment failed', tone: 'danger' });
      raise({ title: 'Saved', tone: 'success' });
    });
    act(() => {
      vi.advanceTimersByTime(50);
    });
    const announced = screen.getAllByRole('status');
    expect(
      announced.find((node) => node.textContent?.includes('Deployment failed')),
    ).toHaveAttribute('aria-live', 'assertive');
    expect(announced.find((node) => node.textContent?.includes('Saved'))).toHaveAttribute(
      'aria-live',
      'polite',
    );
  });

  it('runs the action and then closes the toast', async () => {
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime.bind(vi) });
    const onClick = vi.fn();
    renderToaster();
    act(() => {
      raise({ title: 'Signed out', action: { label: 'Sign back in', onClick } });
    });
    await user.click(screen.getByRole('button', { name: 'Sign back in' }));
    expect(onClick).toHaveBeenCalledTimes(1);
    expect(within(region()).getByRole('listitem')).toHaveAttribute('data-state', 'closed');
    act(() => {
      vi.advanceTimersByTime(160);
    });
    expect(shownTitles()).toEqual([]);
  });

  it('closes from its close button', async () => {
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime.bind(vi) });
    renderToaster();
    act(() => {
      raise({ title: 'Copied', duration: Number.POSITIVE_INFINITY });
    });
    await user.click(within(region()).getByRole('button', { name: 'Close' }));
    act(() => {
      vi.advanceTimersByTime(160);
    });
    expect(shownTitles()).toEqual([]);
  });

  it('cancels pending removals when the provider goes away', () => {
    const { unmount } = renderToaster();
    act(() => {
      raise({ title: 'Saved' });
    });
    unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});

describe('useToast outside the provider', () => {
  it('does nothing and answers an empty id', () => {
    const { result } = renderHook(() => useToast());
    expect(result.current.toast({ title: 'Lost' })).toBe('');
    expect(() => result.current.dismiss('toast-x')).not.toThrow();
  });
});
