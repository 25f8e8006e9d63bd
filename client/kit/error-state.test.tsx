import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { ApiError } from '../core/api';
import { ErrorState, errorDetail } from './error-state';

describe('error detail line', () => {
  it.each([
    ['a network failure', new ApiError('NETWORK', 'Network unreachable', 0), 'NETWORK'],
    [
      'an answer with status and request id',
      new ApiError('NOT_FOUND', 'Pull request not found', 404, 'req-7f3a'),
      'NOT_FOUND · HTTP 404 · req-7f3a',
    ],
    [
      'an answer without request id',
      new ApiError('INTERNAL_ERROR', 'Boom', 500),
      'INTERNAL_ERROR · HTTP 500',
    ],
    ['an error that is not from the API', new TypeError('Failed to fetch'), ''],
    ['nothing', undefined, ''],
  ])('of %s', (_case, error, detail) => {
    expect(errorDetail(error)).toBe(detail);
  });
});

describe('ErrorState', () => {
  it('shows the title, the message and the detail line in an alert, and retries', async () => {
    const onRetry = vi.fn();
    render(
      <ErrorState
        error={new ApiError('NOT_FOUND', 'Pull request not found', 404, 'req-7f3a')}
        onRetry={onRetry}
      />,
    );
    const alert = screen.getByRole('alert');
    expect(alert).toHaveTextContent('This did not load');
    expect(alert).toHaveTextContent('Pull request not found');
    expect(alert).toHaveTextContent('NOT_FOUND · HTTP 404 · req-7f3a');
    await userEvent.click(screen.getByRole('button', { name: 'Retry' }));
    expect(onRetry).toHaveBeenCalledOnce();
  });

  it('shows a network failure compactly without an HTTP part', () => {
    render(
      <ErrorState
        compact
        title="Checks did not load"
        error={new ApiError('NETWORK', 'Network unreachable', 0)}
      />,
    );
    const alert = screen.getByRole('alert');
    expect(alert).toHaveTextContent('Checks did not load');
    expect(screen.getByText('NETWORK')).toBeInTheDocument();
    expect(alert).not.toHaveTextContent('HTTP');
    expect(screen.queryByRole('button')).toBeNull();
  });

  it('prefers the given description and falls back to a generic message', () => {
    const { rerender } = render(<ErrorState error={new Error('x')} description="Try later." />);
    expect(screen.getByRole('alert')).toHaveTextContent('Try later.');
    rerender(<ErrorState error={{}} />);
    expect(screen.getByRole('alert')).toHaveTextContent('Something went wrong.');
  });
});
