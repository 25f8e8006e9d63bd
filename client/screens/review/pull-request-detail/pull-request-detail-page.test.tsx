import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Route, Routes, useLocation } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Branch, PullRequest } from '@vantor/contract';
import { authStore } from '../../../core/session';
import { workspaceStore } from '../../../core/workspace';
import { apiFailure, stubApi, type StubHandler } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import {
  pullRequest as makePullRequest,
  reviewRequest,
  user as makeUser,
} from '../../../test/pull-request-fixtures';
import { renderScreen } from '../../../test/render-with-toasts';
import { PullRequestDetailPage } from './pull-request-detail-page';

const viewer = makeUser('mara', 'Mara Quill');
const ok = (body: unknown) => ({ status: 200, body });
const page = (items: unknown[]) => ok({ items, total: items.length, page: 1, has_more: false });
const branch = (name: string, isProtected = false) => ({ name, protected: isProtected }) as Branch;
const noChecks = { total: 0, success: 0, failure: 0, pending: 0, status: 'queued' } as const;

function Address() {
  const location = useLocation();
  return <output aria-label="Address">{location.pathname + location.search}</output>;
}

interface Setup {
  routes?: (base: string, item: PullRequest) => Record<string, StubHandler>;
  path?: string;
  branches?: Branch[];
}

function renderPage(
  changes: Partial<PullRequest>,
  { routes, path = '?tab=overview', branches = [branch('main'), branch('feat/retry')] }: Setup = {},
) {
  const item = makePullRequest({
    title: 'Add retries',
    number: 42,
    source_branch: 'feat/retry',
    target_branch: 'main',
    checks_summary: noChecks,
    ...changes,
  });
  const base = `/pull-requests/${item.id}`;
  const seen = stubApi({
    [`GET ${base}`]: () => ok(item),
    [`GET ${base}/reviews`]: () => ok([]),
    [`GET ${base}/threads`]: () => ok([]),
    [`GET ${base}/timeline`]: () => ok([]),
    [`GET ${base}/deployments`]: () => ok([]),
    [`GET ${base}/files`]: () => ok([]),
    [`GET /projects/${item.project_id}`]: () => ok({ id: item.project_id, name: 'Orbisco' }),
    [`GET /repositories/${item.repository_id}`]: () =>
      ok({
        id: item.repository_id,
        name: 'orbisco',
        full_name: 'brindlecove/orbisco',
        project_id: item.project_id,
        clone_url: 'https://github.com/brindlecove/orbisco.git',
      }),
    [`GET /repositories/${item.repository_id}/branches`]: () => page(branches),
    ...routes?.(base, item),
  });
  renderScreen(
    <Routes>
      <Route
        path="/pull-requests/:prId"
        element={
          <>
            <PullRequestDetailPage />
            <Address />
          </>
        }
      />
    </Routes>,
    { initialPath: `${base}${path}` },
  );
  const writes = () => seen.filter((request) => request.method !== 'GET');
  return { item, base, writes };
}

const toastTexts = () =>
  within(screen.getByRole('list', { name: 'Toasts' }))
    .queryAllByRole('listitem')
    .map((toast) => toast.textContent);

async function openActionsMenu() {
  await userEvent
    .setup()
    .click(await screen.findByRole('button', { name: 'More pull-request actions' }));
  return screen.findByRole('menu');
}

/** The window is wide enough for the details rail. */
function wideWindow() {
  vi.stubGlobal('matchMedia', (query: string) => ({
    matches: query === '(min-width: 1024px)',
    addEventListener: () => undefined,
    removeEventListener: () => undefined,
  }));
}

describe('PullRequestDetailPage', () => {
  beforeEach(() => {
    installDomStandIns();
    authStore.setState({ user: viewer });
    workspaceStore.setState({ organizationId: 'org-1' });
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    authStore.setState({ user: null });
  });

  it('opens on the files by default, and a chosen tab replaces the address', async () => {
    const user = userEvent.setup();
    renderPage({}, { path: '?tab=bogus' });
    expect(await screen.findByRole('tab', { name: /Files/, selected: true })).toBeInTheDocument();
    expect(await screen.findByText('No files changed')).toBeInTheDocument();
    await user.click(screen.getByRole('tab', { name: /Reviews/ }));
    expect(screen.getByRole('status', { name: 'Address' })).toHaveTextContent(/\?tab=reviews$/);
    await user.click(screen.getByRole('tab', { name: /Files/ }));
    expect(screen.getByRole('status', { name: 'Address' })).not.toHaveTextContent('?');
  });

  it.each([
    ['no checks', { total: 0, success: 0, failure: 0, pending: 0 }, null],
    ['all passed', { total: 3, success: 3, failure: 0, pending: 0 }, 'Checks passed'],
    [
      'one cancelled',
      { total: 4, success: 3, failure: 0, pending: 0 },
      'Some checks skipped or cancelled',
    ],
    ['one running', { total: 4, success: 3, failure: 0, pending: 1 }, 'Checks running'],
    ['failing and running', { total: 4, success: 2, failure: 1, pending: 1 }, 'Checks failing'],
  ])('marks the Checks tab for %s', async (_, summary, mark) => {
    renderPage({ checks_summary: { ...summary, status: 'queued' } });
    const tab = await screen.findByRole('tab', { name: /Checks/ });
    const marks = within(tab).queryAllByRole('img');
    expect(marks.map((element) => element.getAttribute('aria-label'))).toEqual(mark ? [mark] : []);
  });

  it('says when the pull request cannot be opened, and asks again on Retry', async () => {
    let fail = true;
    renderPage(
      {},
      {
        routes: (base, item) => ({
          [`GET ${base}`]: () =>
            fail ? apiFailure(404, 'NOT_FOUND', 'No such pull request') : ok(item),
        }),
      },
    );
    const alert = await screen.findByRole('alert');
    expect(alert).toHaveTextContent('This pull request could not be opened');
    expect(alert).toHaveTextContent('No such pull request');
    fail = false;
    await userEvent.setup().click(within(alert).getByRole('button', { name: 'Retry' }));
    expect(await screen.findByRole('heading', { name: /Add retries/ })).toBeInTheDocument();
  });

  it('fetches the pull request again on R, as the menu says', async () => {
    let title = 'Add retries';
    renderPage({}, { routes: (base, item) => ({ [`GET ${base}`]: () => ok({ ...item, title }) }) });
    await screen.findByRole('heading', { name: /Add retries/ });
    title = 'Add retries with back-off';
    await userEvent.setup().keyboard('r');
    expect(await screen.findByRole('heading', { name: /with back-off/ })).toBeInTheDocument();
  });

  it('lets the author only comment, and wants text for a comment', async () => {
    renderPage({ author: viewer }, { path: '?tab=reviews' });
    expect(await screen.findByRole('button', { name: 'Approve' })).toBeDisabled();
    expect(screen.getByRole('button', { name: 'Request changes' })).toBeDisabled();
    expect(
      screen.getAllByLabelText('You opened this pull request, so you can only comment on it.'),
    ).toHaveLength(2);
    expect(screen.getByRole('button', { name: 'Comment' })).toBeDisabled();
    expect(screen.getByLabelText('Write a comment before submitting.')).toBeInTheDocument();
    expect(
      screen.getByText(
        'You opened this pull request, so you can comment on it but not approve it.',
      ),
    ).toBeInTheDocument();
  });

  it('submits a comment with its trimmed text and clears the composer', async () => {
    const user = userEvent.setup();
    const { writes } = renderPage(
      {},
      {
        path: '?tab=reviews',
        routes: (base) => ({
          [`POST ${base}/reviews`]: () => ok({ id: 'r1', state: 'commented', body: 'Looks right' }),
        }),
      },
    );
    const box = await screen.findByLabelText('Leave a review');
    await user.type(box, '  Looks right  ');
    await user.click(screen.getByRole('button', { name: 'Comment' }));
    await waitFor(() => expect(toastTexts()).toContain('Comment posted'));
    expect(writes().map((request) => request.body)).toEqual([
      { state: 'commented', body: 'Looks right', comments: [] },
    ]);
    expect(box).toHaveValue('');
  });

  it('offers Reopen for a closed pull request, and no merging', async () => {
    renderPage({ status: 'closed' });
    expect(
      await screen.findByRole('heading', { name: 'This pull request is closed' }),
    ).toBeInTheDocument();
    const menu = await openActionsMenu();
    expect(within(menu).getByRole('menuitem', { name: 'Reopen' })).toBeEnabled();
    expect(within(menu).getByRole('menuitem', { name: 'Merge…' })).toHaveAttribute(
      'aria-disabled',
      'true',
    );
    expect(within(menu).getByRole('menuitem', { name: 'Convert to draft' })).toHaveAttribute(
      'aria-disabled',
      'true',
    );
  });

  it('shows a merged pull request with Close disabled and offers to delete a branch that still exists', async () => {
    const user = userEvent.setup();
    const { writes, item } = renderPage(
      { status: 'merged' },
      {
        routes: (_base, pullRequest) => ({
          [`DELETE /repositories/${pullRequest.repository_id}/branches/feat%2Fretry`]: () => ({
            status: 204,
          }),
        }),
      },
    );
    expect(await screen.findByRole('heading', { name: 'Merged into main' })).toBeInTheDocument();
    await user.click(await screen.findByRole('button', { name: 'Delete feat/retry' }));
    await waitFor(() => expect(toastTexts()).toContain('Deleted feat/retry'));
    expect(writes().map((request) => `${request.method} ${request.path}`)).toEqual([
      `DELETE /repositories/${item.repository_id}/branches/feat%2Fretry`,
    ]);
    const menu = await openActionsMenu();
    expect(within(menu).getByRole('menuitem', { name: 'Close' })).toHaveAttribute(
      'aria-disabled',
      'true',
    );
  });

  it('does not offer to delete a merged branch that is gone', async () => {
    renderPage({ status: 'merged' }, { branches: [branch('main')] });
    expect(await screen.findByRole('heading', { name: 'Merged into main' })).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: /^Delete/ })).toBeNull();
  });

  it('merges at once with the squash subject when squash is chosen in the merge box', async () => {
    const user = userEvent.setup();
    const { writes } = renderPage(
      {},
      {
        routes: (base, item) => ({
          [`POST ${base}/merge`]: () => ok({ ...item, status: 'merged' }),
        }),
      },
    );
    await user.click(await screen.findByRole('button', { name: 'Choose a merge strategy' }));
    await user.click(await screen.findByRole('menuitem', { name: 'Squash and merge' }));
    await waitFor(() => expect(toastTexts()).toContain('Merged #42 — feat/retry into main'));
    expect(writes().map((request) => request.body)).toEqual([
      { strategy: 'squash', commit_title: 'Add retries (#42)' },
    ]);
  });

  it('keeps a typed merge subject when the strategy changes, and sends it trimmed', async () => {
    const user = userEvent.setup();
    const { writes } = renderPage(
      {},
      {
        routes: (base, item) => ({
          [`POST ${base}/merge`]: () => ok({ ...item, status: 'merged' }),
        }),
      },
    );
    await user.click(within(await openActionsMenu()).getByRole('menuitem', { name: 'Merge…' }));
    const dialog = await screen.findByRole('dialog', { name: 'Merge #42' });
    const subject = within(dialog).getByLabelText('Commit subject');
    expect(subject).toHaveValue('Merge pull request #42 from feat/retry');
    await user.click(within(dialog).getByRole('radio', { name: 'Squash and merge' }));
    expect(subject).toHaveValue('Add retries (#42)');
    await user.clear(subject);
    await user.type(subject, ' Ship retries ');
    await user.click(within(dialog).getByRole('radio', { name: 'Rebase and merge' }));
    expect(subject).toHaveValue(' Ship retries ');
    await user.click(within(dialog).getByRole('button', { name: 'Rebase and merge' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(writes().map((request) => request.body)).toEqual([
      { strategy: 'rebase', commit_title: 'Ship retries' },
    ]);
  });

  it('restores the pull request and says so when a merge fails', async () => {
    const user = userEvent.setup();
    let answer: (value: unknown) => void = () => undefined;
    renderPage(
      {},
      {
        routes: (base) => ({
          [`POST ${base}/merge`]: () =>
            new Promise((resolve) => {
              answer = () => resolve(apiFailure(409, 'CONFLICT', 'The branch moved on.'));
            }),
        }),
      },
    );
    await user.click(await screen.findByRole('button', { name: 'Merge pull request' }));
    // Shown as merged while the server decides.
    expect(await screen.findByRole('heading', { name: 'Merged into main' })).toBeInTheDocument();
    answer(undefined);
    await waitFor(() => expect(toastTexts()).toContain('Merge failed — The branch moved on.'));
    expect(screen.getByRole('heading', { name: 'Ready to merge into main' })).toBeInTheDocument();
  });

  it('asks two people at once and never someone already asked', async () => {
    const user = userEvent.setup();
    const ada = makeUser('ines', 'Ada Byron');
    const bo = makeUser('bo', 'Bo Lind');
    const cy = makeUser('cy', 'Cy Park');
    const { writes } = renderPage(
      { reviewers: [reviewRequest('cy', 'pending', 'Cy Park')] },
      {
        routes: (base, item) => ({
          'GET /organizations/org-1/members': () =>
            page([ada, bo, cy, viewer].map((member) => ({ user: member, role: 'developer' }))),
          [`POST ${base}/reviewers`]: () => ok(item),
        }),
      },
    );
    await user.click(await screen.findByRole('button', { name: 'Request Review' }));
    const dialog = await screen.findByRole('dialog', { name: 'Request review' });
    expect(await within(dialog).findByRole('checkbox', { name: /Cy Park/ })).toBeDisabled();
    expect(within(dialog).getByText('Already requested')).toBeInTheDocument();
    await user.click(within(dialog).getByRole('checkbox', { name: /Ada Byron/ }));
    await user.click(within(dialog).getByRole('checkbox', { name: /Bo Lind/ }));
    await user.click(within(dialog).getByRole('button', { name: 'Request 2 reviews' }));
    await waitFor(() => expect(toastTexts()).toContain('2 reviews requested'));
    expect(writes().map((request) => request.body)).toEqual([{ user_ids: [ada.id, bo.id] }]);
  });

  it('edits the title in place and saves it trimmed', async () => {
    const user = userEvent.setup();
    // The server keeps what it was sent, so that the refetch after saving shows it.
    let stored: PullRequest | null = null;
    const { writes } = renderPage(
      {},
      {
        routes: (base, item) => ({
          [`GET ${base}`]: () => ok(stored ?? item),
          [`PATCH ${base}`]: (request) => {
            stored = { ...item, ...(request.body as object) };
            return ok(stored);
          },
        }),
      },
    );
    await user.click(await screen.findByRole('button', { name: 'Edit' }));
    const save = screen.getByRole('button', { name: 'Save changes' });
    expect(save).toBeDisabled();
    const title = screen.getByRole('textbox', { name: 'Title' });
    await user.clear(title);
    await user.type(title, '  Add retries with back-off ');
    expect(screen.getByText('Unsaved changes')).toBeInTheDocument();
    await user.click(save);
    expect(
      await screen.findByRole('heading', { name: /Add retries with back-off/ }),
    ).toBeInTheDocument();
    expect(writes().map((request) => request.body)).toEqual([
      { title: 'Add retries with back-off', description: '' },
    ]);
  });

  it('adds a label through the rail, refusing one already on the pull request', async () => {
    wideWindow();
    const user = userEvent.setup();
    const { writes } = renderPage(
      { labels: [{ id: 'l1', name: 'bug', color: 'red' }] },
      {
        routes: (base, item) => ({
          [`GET /repositories/${item.repository_id}/pull-requests`]: () => page([]),
          [`PATCH ${base}`]: () => ok(item),
        }),
      },
    );
    await user.click(await screen.findByRole('button', { name: 'Add or remove labels' }));
    const name = await screen.findByRole('textbox', { name: 'New label name' });
    await user.type(name, 'bug');
    expect(screen.getByRole('button', { name: 'Add' })).toBeDisabled();
    await user.clear(name);
    await user.type(name, 'ux{Enter}');
    await waitFor(() => expect(toastTexts()).toContain('Labels updated'));
    expect(writes().map((request) => request.body)).toEqual([{ labels: ['bug', 'ux'] }]);
    // The rail shows the description, so the overview does not.
    expect(screen.queryByRole('region', { name: 'Description' })).toBeInTheDocument();
    expect(screen.getAllByRole('heading', { name: 'Description' })).toHaveLength(1);
  });
});
