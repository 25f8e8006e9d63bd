import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Route, Routes } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Branch, Repository } from '@vantor/contract';
import { authStore } from '../../../core/session';
import { workspaceStore } from '../../../core/workspace';
import { apiFailure, stubApi, type StubHandler } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { installFakeGitHost, HostRejection } from '../../../test/fake-git-host';
import { LocationProbe } from '../../../test/location-probe';
import { renderScreen } from '../../../test/render-with-toasts';
import {
  branch,
  commit,
  pageOf,
  PROJECT_ID,
  REPOSITORY_ID,
  repository,
} from '../../../test/repository-fixtures';
import { RepositoryPage } from './repository-page';

const address = () => screen.getByLabelText('Address').textContent;
const toasts = () => screen.getByLabelText('Toasts');

function renderPage(search = '') {
  return renderScreen(
    <>
      <Routes>
        <Route path="/repositories/:repoId" element={<RepositoryPage />} />
        <Route path="*" element={null} />
      </Routes>
      <LocationProbe />
    </>,
    { initialPath: `/repositories/${REPOSITORY_ID}${search}` },
  );
}

const base = `/repositories/${REPOSITORY_ID}`;

/** The API of one repository; each route may be replaced. */
function stubRepository(
  {
    record = repository(),
    branches = [branch('main', { protected: true }), branch('feature/x', { ahead: 3 })],
  }: { record?: Repository; branches?: Branch[] } = {},
  routes: Record<string, StubHandler> = {},
) {
  return stubApi({
    [`GET ${base}`]: () => ({ status: 200, body: record }),
    [`GET /projects/${PROJECT_ID}`]: () => ({
      status: 200,
      body: { id: PROJECT_ID, name: 'Orbisco' },
    }),
    [`GET ${base}/branches`]: () => pageOf(branches),
    [`GET ${base}/commits`]: () => pageOf([commit('Ship the ledger')]),
    [`GET ${base}/pull-requests`]: () => pageOf([]),
    'GET /environments': () => pageOf([]),
    ...routes,
  });
}

async function openBranchMenu(name: string) {
  const user = userEvent.setup();
  // The first render of the list can take a while on a busy machine.
  await user.click(
    await screen.findByRole('button', { name: `Actions for ${name}` }, { timeout: 5000 }),
  );
  return user;
}

// Typing into dialogs and opening menus takes seconds on a busy shared machine.
describe('RepositoryPage', { timeout: 30_000 }, () => {
  beforeEach(() => {
    installDomStandIns();
    if (!('scrollIntoView' in Element.prototype)) {
      Object.assign(Element.prototype, { scrollIntoView: () => undefined });
    }
    // The lists draw only the rows in view; the test document has no layout of its own.
    vi.spyOn(Element.prototype, 'clientHeight', 'get').mockReturnValue(600);
    vi.spyOn(Element.prototype, 'clientWidth', 'get').mockReturnValue(900);
    authStore.setState({ isAuthenticated: true, status: 'authenticated', user: null } as never);
    workspaceStore.setState({ status: 'ready', projectId: PROJECT_ID, branch: null });
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
    authStore.setState({ isAuthenticated: false, status: 'idle' } as never);
    workspaceStore.setState({ projectId: null, repositoryId: null, branch: null });
    localStorage.clear();
  });

  it('offers Retry and a way back when the repository fails to load, and shows it once it does', async () => {
    const user = userEvent.setup();
    let fail = true;
    stubRepository(
      {},
      {
        [`GET ${base}`]: () =>
          fail
            ? apiFailure(503, 'SERVICE_UNAVAILABLE', 'The platform is resting.')
            : { status: 200, body: repository() },
      },
    );
    renderPage();

    const alert = await screen.findByRole('alert');
    expect(within(alert).getByText('Could not load this repository')).toBeInTheDocument();
    expect(within(alert).getByText('The platform is resting.')).toBeInTheDocument();
    expect(screen.getByRole('link', { name: 'Back to all repositories' })).toHaveAttribute(
      'href',
      '/repositories',
    );
    fail = false;
    await user.click(within(alert).getByRole('button', { name: 'Retry' }));
    expect(await screen.findByRole('heading', { level: 1, name: 'orbisco' })).toBeInTheDocument();
    // A visit is recorded once the repository is known.
    expect(workspaceStore.getState().repositoryId).toBe(REPOSITORY_ID);
  });

  it('says the repository is gone when the server does not know it', async () => {
    const user = userEvent.setup();
    stubRepository(
      {},
      { [`GET ${base}`]: () => apiFailure(404, 'NOT_FOUND', 'No such repository') },
    );
    renderPage();

    expect(await screen.findByText('Repository not found')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Back to repositories' }));
    expect(address()).toBe('/repositories');
  });

  it('opens the overview for an unknown tab and keeps the chosen tab in the address', async () => {
    const user = userEvent.setup();
    stubRepository();
    renderPage('?tab=files');

    expect(await screen.findByRole('tab', { name: 'Overview' })).toHaveAttribute(
      'aria-selected',
      'true',
    );
    await user.click(screen.getByRole('tab', { name: /^Commits/ }));
    expect(address()).toBe(`${base}?tab=commits`);
    expect(await screen.findByText('Ship the ledger', { selector: 'span' })).toBeInTheDocument();
  });

  it('shows the default branch in the switcher when the workspace branch is not in this repository', async () => {
    workspaceStore.setState({ branch: 'feature/elsewhere' });
    stubRepository();
    renderPage();
    expect(
      await screen.findByRole('button', { name: 'Switch branch, now main' }),
    ).toBeInTheDocument();
  });

  it('keeps the rest of the page working when the branches fail, and retries them', async () => {
    const user = userEvent.setup();
    let fail = true;
    const seen = stubRepository(
      {},
      {
        [`GET ${base}/branches`]: () =>
          fail ? apiFailure(500, 'INTERNAL_ERROR', 'Refs are locked.') : pageOf([branch('main')]),
      },
    );
    renderPage('?tab=branches');

    expect(await screen.findByText('Could not load branches')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: /Open on GitHub/ })).toBeEnabled();
    fail = false;
    await user.click(screen.getByRole('button', { name: 'Retry' }));
    expect(await screen.findByRole('list', { name: 'Branches in orbisco' })).toBeInTheDocument();
    expect(seen.filter((request) => request.path.startsWith(`${base}/branches`)).length).toBe(2);
  });

  it('keeps a rename whose delete failed open with the delete’s reason, after creating the new name', async () => {
    const seen = stubRepository(
      {},
      {
        [`POST ${base}/branches`]: () => ({ status: 201, body: branch('feature/y') }),
        [`DELETE ${base}/branches/feature%2Fx`]: () =>
          apiFailure(409, 'CONFLICT', 'feature/x is checked out by a deployment.'),
      },
    );
    renderPage('?tab=branches');
    const user = await openBranchMenu('feature/x');
    await user.click(screen.getByRole('menuitem', { name: 'Rename…' }));

    const field = screen.getByLabelText(/New name/);
    await user.clear(field);
    await user.type(field, 'feature/x');
    await user.click(screen.getByRole('button', { name: 'Rename branch' }));
    expect(screen.getByText('Pick a name different from the current one.')).toBeInTheDocument();
    expect(seen.some((request) => request.method === 'POST')).toBe(false);

    await user.clear(field);
    await user.type(field, 'feature/y{Enter}');
    const dialog = screen.getByRole('dialog', { name: 'Rename branch' });
    expect(await within(dialog).findByText('Could not rename the branch')).toBeInTheDocument();
    expect(
      within(dialog).getByText('feature/x is checked out by a deployment.'),
    ).toBeInTheDocument();
    expect(seen.find((request) => request.method === 'POST')?.body).toEqual({
      name: 'feature/y',
      from: 'feature/x',
    });
  });

  it('warns what a delete loses, keeps a failure in the dialog and closes on success', async () => {
    let fail = true;
    stubRepository(
      {},
      {
        [`DELETE ${base}/branches/feature%2Fx`]: () =>
          fail ? apiFailure(409, 'CONFLICT', 'The branch is busy.') : { status: 204 },
      },
    );
    renderPage('?tab=branches');
    const user = await openBranchMenu('feature/x');
    await user.click(screen.getByRole('menuitem', { name: 'Delete…' }));

    const dialog = screen.getByRole('dialog', { name: 'Delete feature/x?' });
    expect(
      within(dialog).getByText(
        'feature/x is 3 commits ahead of main. Those commits are not merged anywhere else and become unreachable once the branch is gone.',
      ),
    ).toBeInTheDocument();
    await user.click(within(dialog).getByRole('button', { name: 'Delete branch' }));
    expect(await within(dialog).findByText('The branch is busy.')).toBeInTheDocument();

    fail = false;
    await user.click(within(dialog).getByRole('button', { name: 'Delete branch' }));
    expect(await within(toasts()).findByText('Deleted feature/x')).toBeInTheDocument();
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
  });

  it('offers neither rename, delete nor a pull request for the default branch', async () => {
    stubRepository();
    renderPage('?tab=branches');
    await openBranchMenu('main');
    for (const name of ['Rename…', 'Delete…', 'Open pull request']) {
      expect(screen.getByRole('menuitem', { name: new RegExp(`^${name}`) })).toHaveAttribute(
        'aria-disabled',
        'true',
      );
    }
  });

  describe('outside the desktop app', () => {
    it('disables every local action with the reason', async () => {
      stubRepository({ record: repository({ local_path: '/src/orbisco' }) });
      renderPage('?tab=branches');
      expect(await screen.findByRole('button', { name: /Sync/ })).toBeDisabled();
      const user = await openBranchMenu('feature/x');
      for (const name of ['Check out', 'Publish and set upstream']) {
        const item = screen.getByRole('menuitem', { name: new RegExp(`^${name}`) });
        expect(item).toHaveAttribute('aria-disabled', 'true');
        expect(item).toHaveTextContent('Only the desktop app can reach a working copy');
      }
      await user.keyboard('{Escape}');
      await user.click(screen.getByRole('button', { name: 'New branch' }));
      expect(
        screen.getByRole('switch', { name: 'Create it in the working copy too' }),
      ).toBeDisabled();
    });
  });

  it('opens the clone dialog with the repository’s address in a browser', async () => {
    const user = userEvent.setup();
    stubRepository();
    renderPage();
    await user.click(await screen.findByRole('button', { name: 'Clone' }));
    const dialog = screen.getByRole('dialog', { name: 'Clone repository' });
    expect(within(dialog).getByLabelText(/Repository URL/)).toHaveValue(
      'https://github.com/brindlecove/orbisco.git',
    );
  });

  describe('in the desktop app', () => {
    let host: ReturnType<typeof installFakeGitHost>;
    afterEach(() => host.remove());

    it('creates the branch on the platform, then in the working copy, and reports a local failure as a warning', async () => {
      host = installFakeGitHost({
        git_status: () => ({ repository_path: '/src/orbisco', branch: 'main' }),
        git_create_branch: () =>
          new HostRejection({ code: 'GIT_ERROR', message: 'index.lock exists' }),
      });
      const seen = stubRepository(
        { record: repository({ local_path: '/src/orbisco' }) },
        { [`POST ${base}/branches`]: () => ({ status: 201, body: branch('feature/z') }) },
      );
      renderPage('?tab=branches');
      const user = await openBranchMenu('feature/x');
      await user.click(screen.getByRole('menuitem', { name: 'New branch from here' }));
      await user.type(screen.getByLabelText(/Branch name/), ' feature/z {Enter}');

      expect(
        await within(toasts()).findByText('Created feature/z — Branched from feature/x'),
      ).toBeInTheDocument();
      expect(
        within(toasts()).getByText('Branch created, local copy failed — index.lock exists'),
      ).toHaveAttribute('data-tone', 'warning');
      expect(seen.find((request) => request.method === 'POST')?.body).toEqual({
        name: 'feature/z',
        from: 'feature/x',
      });
      expect(host.gitCalls().find(([command]) => command === 'git_create_branch')?.[1]).toEqual({
        path: '/src/orbisco',
        name: 'feature/z',
        from: 'feature/x',
        checkout: true,
      });
    });

    it.each([
      [
        { ahead: 0, behind: 0, message: '' },
        'Published feature/x — origin now tracks this branch',
        true,
      ],
      [
        new HostRejection({ code: 'GIT_AUTH', message: 'Authentication failed' }),
        'Push failed — Authentication failed',
        false,
      ],
    ])('publishes a branch to origin and says how it went (%#)', async (answer, text, closes) => {
      host = installFakeGitHost({
        git_status: () => ({ repository_path: '/src/orbisco', branch: 'main' }),
        git_push: () => answer,
      });
      stubRepository({ record: repository({ local_path: '/src/orbisco' }) });
      renderPage('?tab=branches');
      const user = await openBranchMenu('feature/x');
      await user.click(screen.getByRole('menuitem', { name: 'Publish and set upstream' }));
      const dialog = screen.getByRole('dialog', { name: 'Publish feature/x?' });
      await user.click(within(dialog).getByRole('button', { name: 'Publish branch' }));

      expect(await within(toasts()).findByText(text)).toBeInTheDocument();
      expect(host.gitCalls().find(([command]) => command === 'git_push')?.[1]).toEqual({
        path: '/src/orbisco',
        remote: 'origin',
        branch: 'feature/x',
        set_upstream: true,
        force: false,
      });
      if (closes) await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
      else expect(screen.getByRole('dialog', { name: 'Publish feature/x?' })).toBeInTheDocument();
    });

    it('fetches a cloned repository from the header and offers no second clone', async () => {
      const user = userEvent.setup();
      host = installFakeGitHost({
        git_status: () => ({ repository_path: '/src/orbisco', branch: 'main' }),
        git_fetch: () => ({ ahead: 0, behind: 4, message: '' }),
      });
      stubRepository({ record: repository({ local_path: '/src/orbisco' }) });
      renderPage();

      expect(await screen.findByRole('button', { name: 'Clone' })).toBeDisabled();
      expect(screen.getByLabelText('Already cloned to /src/orbisco')).toBeInTheDocument();
      await user.click(screen.getByRole('button', { name: 'Sync' }));
      expect(
        await within(toasts()).findByText('Fetched orbisco — 4 behind · 0 ahead'),
      ).toBeInTheDocument();
      expect(host.gitCalls().find(([command]) => command === 'git_fetch')?.[1]).toEqual({
        path: '/src/orbisco',
        remote: 'origin',
      });
    });

    it('marks the checked-out branch and checks out another one', async () => {
      host = installFakeGitHost({
        git_status: () => ({ repository_path: '/src/orbisco', branch: 'main' }),
        git_checkout: () => ({ ok: true }),
      });
      stubRepository({ record: repository({ local_path: '/src/orbisco' }) });
      renderPage('?tab=branches');

      expect(await screen.findByText('checked out')).toBeInTheDocument();
      let user = await openBranchMenu('main');
      expect(screen.getByRole('menuitem', { name: /^Check out/ })).toHaveTextContent(
        'already checked out',
      );
      await user.keyboard('{Escape}');
      user = await openBranchMenu('feature/x');
      await user.click(screen.getByRole('menuitem', { name: 'Check out' }));
      expect(await within(toasts()).findByText('Checked out feature/x')).toBeInTheDocument();
      expect(host.gitCalls().find(([command]) => command === 'git_checkout')?.[1]).toEqual({
        path: '/src/orbisco',
        branch: 'feature/x',
      });
    });
  });
});
