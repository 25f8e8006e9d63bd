import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Route, Routes, useLocation } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { workspaceStore } from '../../../core/workspace';
import { stubApi, type StubHandler } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { pullRequest, user } from '../../../test/pull-request-fixtures';
import { renderScreen } from '../../../test/render-with-toasts';
import { CreatePullRequestDialog } from './create-pull-request-dialog';

const ok = (body: unknown) => ({ status: 200, body });
const page = (items: unknown[]) => ok({ items, total: items.length, page: 1, has_more: false });
const repository = (id: string, name: string) => ({
  id,
  name,
  full_name: `brindlecove/${name}`,
  default_branch: 'main',
});
const commit = (message: string, files = 1) => ({
  message,
  files_changed: files,
  additions: 4,
  deletions: 1,
});
const bo = user('bo', 'Bo Lind');

function Address() {
  return <output aria-label="Address">{useLocation().pathname}</output>;
}

function renderDialog({
  repositories = [repository('r1', 'orbisco')],
  routes = {},
}: { repositories?: unknown[]; routes?: Record<string, StubHandler> } = {}) {
  const seen = stubApi({
    'GET /repositories': () => page(repositories),
    'GET /repositories/r1/branches': () =>
      page([
        { name: 'main', ahead: 0 },
        { name: 'stale', ahead: 0 },
        { name: 'feat/retry', ahead: 3 },
        { name: 'feat/other', ahead: 1 },
      ]),
    'GET /repositories/r1/commits': (request) =>
      request.path.includes('branch=feat%2Fretry')
        ? page([
            commit('Retry the gateway\n\nbody'),
            commit('Add budget'),
            commit('Start'),
            commit('Old'),
          ])
        : page([commit('Other work')]),
    'GET /organizations/org-1/members': () => page([{ user: bo, role: 'developer' }]),
    ...routes,
  });
  renderScreen(
    <Routes>
      <Route
        path="*"
        element={
          <>
            <CreatePullRequestDialog
              open
              onOpenChange={() => undefined}
              labelOptions={[{ id: 'l1', name: 'bug', color: 'red' }]}
            />
            <Address />
          </>
        }
      />
    </Routes>,
    { initialPath: '/pull-requests' },
  );
  const writes = () => seen.filter((request) => request.method !== 'GET');
  return { writes };
}

const title = () => screen.getByRole('textbox', { name: /Title/ });

async function chooseOption(trigger: HTMLElement, option: string) {
  const user = userEvent.setup();
  await user.click(trigger);
  await user.click(await screen.findByRole('option', { name: option }));
}

describe('CreatePullRequestDialog', () => {
  beforeEach(() => {
    installDomStandIns();
    // The select primitive brings the chosen option into view, which the test document cannot.
    if (!('scrollIntoView' in Element.prototype)) {
      Object.assign(Element.prototype, { scrollIntoView: () => undefined });
    }
    workspaceStore.setState({ organizationId: 'org-1' });
  });
  afterEach(() => vi.unstubAllGlobals());

  it('chooses the only repository, its default branch and the first branch ahead of it', async () => {
    renderDialog();
    expect(await screen.findByText('3 commits, 3 files changed')).toBeInTheDocument();
    expect(screen.getByText('feat/retry → main')).toBeInTheDocument();
    expect(screen.getByRole('combobox', { name: /Repository/ })).toHaveTextContent(
      'brindlecove/orbisco',
    );
    expect(title()).toHaveValue('Retry the gateway');
  });

  it('warns at once when the source has nothing to merge', async () => {
    renderDialog();
    await screen.findByText('3 commits, 3 files changed');
    await chooseOption(screen.getByRole('combobox', { name: 'Source branch' }), 'stale');
    expect(
      await screen.findByText('Nothing to merge — no commits between them.'),
    ).toBeInTheDocument();
    expect(
      screen.getByText('stale has no commits that are missing from main.'),
    ).toBeInTheDocument();
  });

  it('stops following the commits once the user types a title, even after clearing it', async () => {
    const user = userEvent.setup();
    renderDialog();
    await screen.findByText('3 commits, 3 files changed');
    await user.type(title(), '!');
    expect(title()).toHaveValue('Retry the gateway!');
    await chooseOption(screen.getByRole('combobox', { name: 'Source branch' }), 'feat/other');
    await screen.findByText('1 commit, 1 file changed');
    expect(title()).toHaveValue('Retry the gateway!');
    await user.clear(title());
    expect(title()).toHaveValue('');
  });

  it('shows every problem of an empty form together and sends nothing', async () => {
    const user = userEvent.setup();
    const { writes } = renderDialog({
      repositories: [repository('r1', 'orbisco'), repository('r2', 'harbor')],
    });
    await user.click(await screen.findByRole('button', { name: 'Create pull request' }));
    expect(screen.getByText('Choose the repository the branch lives in.')).toBeInTheDocument();
    expect(screen.getByText('Choose both a source and a target branch.')).toBeInTheDocument();
    expect(screen.getByText('A title is required.')).toBeInTheDocument();
    expect(writes()).toEqual([]);
  });

  it('creates, asks the reviewers and sets the labels in that order, then opens the new pull request', async () => {
    const user = userEvent.setup();
    const created = pullRequest({ number: 77, title: 'Retry the gateway' });
    const { writes } = renderDialog({
      routes: {
        'POST /repositories/r1/pull-requests': () => ok(created),
        [`POST /pull-requests/${created.id}/reviewers`]: () => ok(created),
        [`PATCH /pull-requests/${created.id}`]: () => ok(created),
      },
    });
    await screen.findByText('3 commits, 3 files changed');
    await user.type(screen.getByRole('textbox', { name: 'Description' }), '   ');
    await user.click(screen.getByRole('button', { name: 'Request reviewers' }));
    await user.click(await screen.findByRole('menuitemcheckbox', { name: 'Bo Lind' }));
    await user.keyboard('{Escape}');
    await user.click(screen.getByRole('button', { name: 'Add labels' }));
    await user.click(await screen.findByRole('menuitemcheckbox', { name: 'bug' }));
    await user.keyboard('{Escape}');
    expect(
      screen.getByRole('button', { name: 'Remove Bo Lind as a reviewer' }),
    ).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Remove the bug label' })).toBeInTheDocument();
    await user.click(screen.getByRole('switch', { name: 'Create as draft' }));
    await user.click(screen.getByRole('button', { name: 'Create draft pull request' }));

    await waitFor(() =>
      expect(screen.getByRole('status', { name: 'Address', hidden: true })).toHaveTextContent(
        `/pull-requests/${created.id}`,
      ),
    );
    expect(writes().map((request) => [request.method, request.body])).toEqual([
      [
        'POST',
        {
          source_branch: 'feat/retry',
          target_branch: 'main',
          title: 'Retry the gateway',
          description: '   ',
          draft: true,
        },
      ],
      ['POST', { user_ids: [bo.id] }],
      ['PATCH', { labels: ['bug'] }],
    ]);
    expect(
      within(screen.getByRole('list', { name: 'Toasts', hidden: true })).getByRole('listitem', {
        hidden: true,
      }),
    ).toHaveTextContent('Pull request #77 created — Retry the gateway');
  });

  it('sends only the creation when no reviewer or label is chosen', async () => {
    const user = userEvent.setup();
    const created = pullRequest({ number: 78 });
    const { writes } = renderDialog({
      routes: { 'POST /repositories/r1/pull-requests': () => ok(created) },
    });
    await screen.findByText('3 commits, 3 files changed');
    await user.click(screen.getByRole('button', { name: 'Create pull request' }));
    await waitFor(() => expect(writes()).toHaveLength(1));
    expect(writes()[0]?.path).toBe('/repositories/r1/pull-requests');
  });
});
