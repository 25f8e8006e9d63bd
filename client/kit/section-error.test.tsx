import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { ApiError } from '../core/api';
import { SectionError } from './section-error';

describe('SectionError', () => {
  it.each<[string, unknown, string, string | null]>([
    [
      'an API failure with a request id',
      new ApiError('NOT_FOUND', 'Repository not found', 404, 'req-42'),
      'Repository not found',
      'NOT_FOUND · request req-42',
    ],
    ['an API failure without one', new ApiError('NETWORK', 'Offline', 0), 'Offline', 'NETWORK'],
    [
      'a git failure',
      { code: 'GIT_ERROR', message: 'not a git repository' },
      'not a git repository',
      'GIT_ERROR',
    ],
    ['a plain error', new Error('boom'), 'boom', null],
    ['a text', 'boom', 'Something went wrong.', null],
  ])('shows %s with its detail line', (_case, error, message, detail) => {
    render(<SectionError title="Could not load repositories" error={error} />);
    const alert = screen.getByRole('alert');
    expect(alert).toHaveTextContent('Could not load repositories');
    expect(alert).toHaveTextContent(message);
    if (detail) expect(alert).toHaveTextContent(detail);
    else expect(alert.querySelector('.font-mono')).toBeNull();
  });

  it('offers Retry only when given a retry action', async () => {
    const retry = vi.fn();
    const { rerender } = render(<SectionError error={new Error('x')} />);
    expect(screen.getByRole('alert')).toHaveTextContent('Could not load this section');
    expect(screen.queryByRole('button', { name: 'Retry' })).toBeNull();
    rerender(<SectionError error={new Error('x')} onRetry={retry} />);
    await userEvent.click(screen.getByRole('button', { name: 'Retry' }));
    expect(retry).toHaveBeenCalledOnce();
  });
});
