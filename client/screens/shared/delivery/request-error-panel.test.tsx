import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { ApiError } from '../../../core/api';
import { RequestErrorPanel } from './request-error-panel';

describe('RequestErrorPanel', () => {
  it.each([
    [
      'the API message and request id',
      new ApiError('SERVICE_UNAVAILABLE', 'Try later', 503, 'req-9'),
      'Runs failedTry laterrequest req-9',
    ],
    ['the message of any error', new Error('socket closed'), 'Runs failedsocket closed'],
    [
      'a general sentence for anything else',
      { reason: 'odd' },
      'Runs failedAn unexpected error interrupted the request.',
    ],
    [
      'no request line without a request id',
      new ApiError('NETWORK', 'Offline'),
      'Runs failedOffline',
    ],
  ])('shows %s', (_, error, text) => {
    render(<RequestErrorPanel title="Runs failed" error={error} />);
    expect(screen.getByRole('alert').textContent).toBe(text);
    expect(screen.queryByRole('button', { name: 'Retry' })).not.toBeInTheDocument();
  });
});
