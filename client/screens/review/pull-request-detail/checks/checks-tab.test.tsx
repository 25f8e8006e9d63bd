import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { queryKeys } from '../../../../core/query';
import type { CheckRun } from '@vantor/contract';
import { apiFailure, stubApi, type StubAnswer } from '../../../../test/api-stub';
import { installDomStandIns } from '../../../../test/dom-stand-ins';
import { pullRequest as makePullRequest } from '../../../../test/pull-request-fixtures';
import { renderScreen } from '../../../../test/render-with-toasts';
import { ChecksTab } from './checks-tab';

const item = makePullRequest({ source_branch: 'feat/retry' });
const base = `/pull-requests/${item.id}`;

function check(name: string, changes: Partial<CheckRun>): CheckRun {
  return {
    id: `20000000-0000-4000-8000-${name.padStart(12, '0')}`,
    pull_request_id: item.id,
    name,
    status: 'success',
    conclusion: 'Passed',
    duration_ms: 65_000,
    details_url: `https://ci.example.test/${name}`,
    started_at: '2025-03-01T10:00:00Z',
    completed_at: '2025-03-01T10:01:05Z',
    ...changes,
  };
}

const lint = check('lint', {
  status: 'failure',
  conclusion: 'Lint found 2 errors',
  duration_ms: 509_000,
});
const build = check('build', {});

/** A POST answer the test releases when it has looked at the screen in between. */
function heldAnswer() {
  let release: (answer: StubAnswer) => void = () => undefined;
  const answer = new Promise<StubAnswer>((resolve) => (release = resolve));
  return { answer, release };
}

const group = (heading: string) => screen.getByRole('region', { name: heading });
const toasts = () => screen.getByRole('list', { name: 'Toasts' });

describe('ChecksTab re-run', () => {
  beforeEach(installDomStandIns);
  afterEach(() => vi.unstubAllGlobals());

  it('moves the check to Queued at once, and back to Failing when the request fails', async () => {
    const user = userEvent.setup();
    const held = heldAnswer();
    let reads = 0;
    const seen = stubApi({
      // Later reads never answer, so only the rollback can bring the check back.
      [`GET ${base}/checks`]: () =>
        ++reads === 1 ? { status: 200, body: [lint, build] } : new Promise<StubAnswer>(() => {}),
      [`POST ${base}/checks/${lint.id}/rerun`]: () => held.answer,
    });
    renderScreen(<ChecksTab pullRequest={item} />);

    const failing = await screen.findByRole('region', { name: 'Failing' });
    await user.click(within(failing).getByRole('button', { name: 'Re-run lint' }));

    const queued = group('Queued');
    expect(within(queued).getByText('lint')).toBeInTheDocument();
    expect(within(queued).getByText('—')).toBeInTheDocument();
    expect(screen.queryByRole('region', { name: 'Failing' })).toBeNull();
    expect(screen.getByRole('heading', { level: 2 })).toHaveTextContent(
      '1 of 2 checks still running',
    );
    expect(seen.find((request) => request.method === 'POST')?.body).toEqual({});

    held.release(apiFailure(409, 'CONFLICT', 'lint is locked by an admin.'));

    await waitFor(() => expect(within(group('Failing')).getByText('lint')).toBeInTheDocument());
    expect(within(group('Failing')).getByText('8m 29s')).toBeInTheDocument();
    expect(screen.queryByRole('region', { name: 'Queued' })).toBeNull();
    expect(within(toasts()).getByText(/^Could not re-run the check/)).toHaveTextContent(
      'Could not re-run the check — lint is locked by an admin.',
    );
    expect(within(toasts()).getByText(/^Could not re-run/)).toHaveAttribute('data-tone', 'danger');
  });
});

describe('ChecksTab re-run that the server accepts', () => {
  beforeEach(installDomStandIns);
  afterEach(() => vi.unstubAllGlobals());

  it('says it is re-running and refuses a second re-run while the check is queued', async () => {
    const user = userEvent.setup();
    let accepted = false;
    const queuedLint = { ...lint, status: 'queued', conclusion: null, duration_ms: null };
    const seen = stubApi({
      [`GET ${base}/checks`]: () => ({
        status: 200,
        body: accepted ? [queuedLint, build] : [lint, build],
      }),
      [`POST ${base}/checks/${lint.id}/rerun`]: () => {
        accepted = true;
        return { status: 200, body: [queuedLint, build] };
      },
    });
    const { queryClient } = renderScreen(<ChecksTab pullRequest={item} />);
    const detailKey = queryKeys.pullRequests.detail(item.id);
    queryClient.setQueryData(detailKey, item);

    const failing = await screen.findByRole('region', { name: 'Failing' });
    await user.click(within(failing).getByRole('button', { name: 'Re-run lint' }));

    const toast = await within(toasts()).findByText('Re-running lint');
    expect(toast).toHaveAttribute('data-tone', 'info');
    // The list is read again, and the pull request, whose summary counts the checks, is stale.
    await waitFor(() => expect(seen.filter((request) => request.method === 'GET')).toHaveLength(2));
    expect(queryClient.getQueryState(detailKey)?.isInvalidated).toBe(true);
    const rerun = within(group('Queued')).getByRole('button', { name: 'Re-run lint' });
    expect(rerun).toBeDisabled();
    expect(rerun.parentElement).toHaveAccessibleName('This check is still running.');
  });
});
