import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { queryKeys } from '../../../core/query';
import { apiFailure, stubApi, type StubHandler } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { renderWithProviders } from '../../../test/render-with-providers';
import { renderScreen } from '../../../test/render-with-toasts';
import { pullRequest } from '../../../test/pull-request-fixtures';
import { PullRequestsPage } from './pull-requests-page';

const bug = { id: 'l1', name: 'bug', color: 'red' } as const;
const items = [
  pullRequest({ title: 'Fix the parser', labels: [bug], repository_id: 'r1' }),
  pullRequest({ title: 'Tidy the docs', repository_id: 'r1' }),
  pullRequest({ title: 'Guard the cache', labels: [bug], repository_id: 'r2' }),
];

const page = (list: readonly unknown[], total = list.length) => ({
  status: 200,
  body: { items: list, total, page: 1, has_more: false },
});

function stub(pullRequests: StubHandler) {
  return stubApi({
    'GET /pull-requests': pullRequests,
    'GET /repositories': () =>
      page([
        { id: 'r1', name: 'atlas', full_name: 'org/atlas' },
        { id: 'r2', name: 'beacon', full_name: 'org/beacon' },
      ]),
  });
}

/** The list request, not the one that gathers the filter choices. */
const listRequests = (seen: ReturnType<typeof stubApi>) =>
  seen.filter(
    (request) =>
      request.path.startsWith('/pull-requests?') && request.path !== '/pull-requests?per_page=100',
  );

describe('PullRequestsPage', () => {
  beforeEach(() => {
    installDomStandIns();
    vi.spyOn(Element.prototype, 'clientHeight', 'get').mockReturnValue(600);
    vi.spyOn(Element.prototype, 'clientWidth', 'get').mockReturnValue(900);
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
  });

  it('shows the pull requests the client filters keep, and how many the server matched', async () => {
    stub(() => page(items, 57));
    renderWithProviders(<PullRequestsPage />, { initialPath: '/pull-requests?label=bug' });

    const list = await screen.findByRole('list', { name: 'Pull request rows' });
    expect(within(list).getByRole('link', { name: 'Fix the parser' })).toBeInTheDocument();
    expect(within(list).getByRole('link', { name: 'Guard the cache' })).toBeInTheDocument();
    expect(within(list).queryByRole('link', { name: 'Tidy the docs' })).not.toBeInTheDocument();
    // Flat rows name their repository.
    expect(within(list).getByText('beacon')).toBeInTheDocument();
    const header = screen.getByRole('heading', { name: 'Pull Requests' }).parentElement;
    await waitFor(() => expect(header).toHaveTextContent('Pull Requests2of 57'));
  });

  it('asks the server only for repository, author, reviewer and the trimmed text', async () => {
    const seen = stub(() => page([]));
    renderWithProviders(<PullRequestsPage />, {
      initialPath:
        '/pull-requests?repo=r1&author=ada&q=%20fix%20&label=bug&status=merged&sort=updated',
    });
    await screen.findByText('No merged pull requests match “fix”');
    expect(listRequests(seen).map((request) => request.path)).toEqual([
      '/pull-requests?repository_id=r1&author=ada&q=fix&per_page=100',
    ]);
  });

  it('asks once for the unfiltered list that also gives the filter choices, then once a refresh', async () => {
    const seen = stub(() => page(items));
    const { queryClient } = renderWithProviders(<PullRequestsPage />, {
      initialPath: '/pull-requests',
    });
    await screen.findByRole('list', { name: 'Pull request rows' });
    await queryClient.invalidateQueries({ queryKey: queryKeys.pullRequests.all });
    expect(
      seen.filter((request) => request.path.startsWith('/pull-requests')).map((r) => r.path),
    ).toEqual(['/pull-requests?per_page=100', '/pull-requests?per_page=100']);
  });

  it('clears the filters from the empty state, back to the defaults', async () => {
    const user = userEvent.setup();
    stub(() => page([]));
    renderWithProviders(<PullRequestsPage />, {
      initialPath: '/pull-requests?status=closed&q=zzz&group=repository',
    });
    await screen.findByText('Try a shorter query, or search by branch name or #number.');
    await user.click(screen.getByRole('button', { name: 'Clear filters' }));
    expect(await screen.findByText('No open pull requests')).toBeInTheDocument();
    expect(screen.getByRole('textbox', { name: 'Search pull requests' })).toHaveValue('');
    expect(screen.getByRole('button', { name: 'Group' })).toHaveAttribute('aria-pressed', 'false');
  });

  it('shows a failure with its request id, and loads again on "Try again"', async () => {
    const user = userEvent.setup();
    let fail = true;
    stub(() =>
      fail ? apiFailure(503, 'SERVICE_UNAVAILABLE', 'The platform is resting.') : page(items),
    );
    renderWithProviders(<PullRequestsPage />, { initialPath: '/pull-requests' });

    const alert = await screen.findByRole('alert');
    expect(alert).toHaveTextContent('Could not load pull requests');
    expect(alert).toHaveTextContent('The platform is resting.');
    expect(alert).toHaveTextContent('request req-503');

    fail = false;
    await user.click(within(alert).getByRole('button', { name: 'Try again' }));
    expect(await screen.findByRole('link', { name: 'Tidy the docs' })).toBeInTheDocument();
  });

  it('groups under repository headers', async () => {
    stub(() => page(items));
    renderWithProviders(<PullRequestsPage />, { initialPath: '/pull-requests?group=repository' });
    const list = await screen.findByRole('list', { name: 'Pull request rows' });
    const rows = within(list)
      .getAllByRole('listitem')
      .map((row) => row.textContent);
    expect(rows[0]).toMatch(/^atlas2/);
    expect(rows[3]).toMatch(/^beacon1/);
  });

  it('changes a status from the row menu, says so and loads the list again', async () => {
    const user = userEvent.setup();
    let answered = 0;
    const seen = stubApi({
      'GET /pull-requests': () => {
        answered += 1;
        return page(items);
      },
      'GET /repositories': () => page([]),
      [`PATCH /pull-requests/${items[1]?.id}`]: () => ({ status: 200, body: items[1] }),
    });
    renderScreen(<PullRequestsPage />, { initialPath: '/pull-requests' });
    await screen.findByRole('link', { name: 'Tidy the docs' });
    const before = answered;
    await user.click(
      screen.getByRole('button', { name: `Actions for pull request #${items[1]?.number}` }),
    );
    await user.click(await screen.findByRole('menuitem', { name: 'Close pull request' }));

    const toast = await screen.findByText(`#${items[1]?.number} updated — Tidy the docs`);
    expect(toast).toBeInTheDocument();
    expect(
      seen.filter((request) => request.method === 'PATCH').map((request) => request.body),
    ).toEqual([{ status: 'closed' }]);
    await waitFor(() => expect(answered).toBeGreaterThan(before));
  });
});
