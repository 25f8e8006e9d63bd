import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiError } from '../../core/api';
import type * as bridge from '../../core/bridge';
import { copyText } from '../../core/bridge';
import { AppErrorBoundary } from './app-error-boundary';
import { describeError, errorReport } from './error-report';

vi.mock('../../core/bridge', async (importOriginal) => ({
  ...(await importOriginal<typeof bridge>()),
  copyText: vi.fn(),
}));

function Thrower({ error }: { error: unknown }): null {
  throw error;
}

describe('AppErrorBoundary', () => {
  // React reports caught render failures on the console too; the test keeps it quiet.
  const consoleError = vi.spyOn(console, 'error');

  beforeEach(() => {
    vi.mocked(copyText).mockReset().mockResolvedValue(true);
    consoleError.mockReset().mockImplementation(() => undefined);
  });

  afterAll(() => {
    consoleError.mockRestore();
  });

  it('reports an API failure and copies its details', async () => {
    const failure = new ApiError('CONFLICT', 'The pull request is already merged.', 409, 'req-42');
    render(
      <AppErrorBoundary>
        <Thrower error={failure} />
      </AppErrorBoundary>,
    );

    expect(screen.getByRole('heading', { name: 'Something went wrong' })).toBeVisible();
    expect(screen.getByText('The pull request is already merged.')).toBeVisible();
    expect(screen.getByText('CONFLICT · HTTP 409 · request req-42')).toBeVisible();

    await userEvent.click(screen.getByRole('button', { name: 'Copy details' }));
    expect(copyText).toHaveBeenCalledOnce();
    const paragraphs = vi.mocked(copyText).mock.calls[0]?.[0].split('\n\n') ?? [];
    expect(paragraphs.slice(0, 3)).toEqual([
      'Vantor Tarnhold application error',
      'ApiError: The pull request is already merged.',
      'code=CONFLICT status=409 request=req-42',
    ]);
    // Then the stack, then the component stack naming where it broke.
    expect(paragraphs[3]).toContain('The pull request is already merged.');
    expect(paragraphs.at(-1)).toContain('Thrower');
    expect(await screen.findByRole('button', { name: 'Copied' })).toBeVisible();
  });

  it('says so when the clipboard refuses', async () => {
    vi.mocked(copyText).mockResolvedValue(false);
    render(
      <AppErrorBoundary>
        <Thrower error={new Error('boom')} />
      </AppErrorBoundary>,
    );
    await userEvent.click(screen.getByRole('button', { name: 'Copy details' }));
    expect(await screen.findByRole('button', { name: 'Clipboard unavailable' })).toBeVisible();
  });

  it('writes every caught failure to the console with its component stack', () => {
    const failure = new Error('boom');
    render(
      <AppErrorBoundary>
        <Thrower error={failure} />
      </AppErrorBoundary>,
    );
    expect(consoleError).toHaveBeenCalledWith(
      '[vantor-tarnhold] unhandled error',
      failure,
      expect.stringContaining('Thrower'),
    );
  });

  it('falls back to a general message for a failure without one', () => {
    render(
      <AppErrorBoundary>
        <Thrower error={null} />
      </AppErrorBoundary>,
    );
    expect(screen.getByText('An unexpected error interrupted the last action.')).toBeVisible();
  });

  it('renders the tree again on "Try again"', async () => {
    let broken = true;
    function Flaky() {
      if (broken) throw new Error('not yet');
      return <p>Recovered</p>;
    }
    render(
      <AppErrorBoundary>
        <Flaky />
      </AppErrorBoundary>,
    );
    expect(screen.getByText('not yet')).toBeVisible();
    broken = false;
    await userEvent.click(screen.getByRole('button', { name: 'Try again' }));
    expect(screen.getByText('Recovered')).toBeVisible();
  });
});

describe('errorReport', () => {
  it.each([
    [
      'an error without a stack or component stack',
      Object.assign(new TypeError('x is undefined'), { stack: '' }),
      '',
      'Vantor Tarnhold application error\n\nTypeError: x is undefined',
    ],
    [
      'a thrown text',
      'plain words',
      '    at Screen',
      'Vantor Tarnhold application error\n\nError: plain words\n\nat Screen',
    ],
    [
      'an API failure without a request id',
      Object.assign(new ApiError('NETWORK', 'offline'), { stack: 'ApiError: offline' }),
      '',
      'Vantor Tarnhold application error\n\nApiError: offline\n\ncode=NETWORK status=0 request=\n\nApiError: offline',
    ],
  ])('leaves out the empty paragraphs of %s', (_case, error, componentStack, expected) => {
    expect(errorReport(describeError(error), componentStack)).toBe(expected);
  });
});
