import { act, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { formatDateTime } from '../core/format';
import { RelativeTime } from './relative-time';

describe('RelativeTime', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date('2025-03-04T12:00:00Z'));
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it.each([null, undefined, 'not a time'])('shows "—" for %j', (value) => {
    render(<RelativeTime value={value} />);
    expect(screen.getByText('—')).toBeInTheDocument();
  });

  it('shows the prefix and the time relative to now, with the exact time as title', () => {
    const { container } = render(<RelativeTime value="2025-03-04T11:57:00Z" prefix="updated" />);
    const time = container.querySelector('time');
    expect(time).toHaveTextContent('updated 3 minutes ago');
    expect(time).toHaveAttribute('datetime', '2025-03-04T11:57:00.000Z');
    expect(time).toHaveAttribute('title', formatDateTime('2025-03-04T11:57:00Z'));
  });

  it('moves on with the shared clock', () => {
    render(<RelativeTime value="2025-03-04T11:59:50Z" />);
    expect(screen.getByText('just now')).toBeInTheDocument();
    act(() => {
      vi.advanceTimersByTime(60_000);
    });
    expect(screen.getByText('1 minute ago')).toBeInTheDocument();
  });
});
