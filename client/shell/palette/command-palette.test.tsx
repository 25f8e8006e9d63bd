import { act, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Route, Routes, useLocation } from 'react-router';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { HostBridge } from '../../core/bridge/host-bridge';
import { authStore } from '../../core/session';
import { uiStore } from '../../core/stores';
import { ToastProvider } from '../../core/toast';
import { workspaceStore } from '../../core/workspace';
import { apiFailure, stubApi, type StubHandler } from '../../test/api-stub';
import { installDomStandIns } from '../../test/dom-stand-ins';
import { renderWithProviders } from '../../test/render-with-providers';
import { Toaster } from '../notifications/toaster';
import { CommandPalette } from './command-palette';

const page = (items: unknown[]) => ({
  status: 200,
  body: { items, total: items.length, page: 1, has_more: false },
});

const repository = {
  id: 'r1',
  project_id: 'p1',
  name: 'orbisco',
  full_name: 'brindlecove/orbisco',
  default_branch: 'main',
  local_path: null,
};
const branch = (id: string, name: string) => ({
  id,
  repository_id: 'r1',
  name,
  protected: false,
  ahead: 0,
  behind: 0,
});

function Location() {
  return <output aria-label="Location">{useLocation().pathname}</output>;
}

function renderPalette(routes: Record<string, StubHandler> = {}) {
  const requests = stubApi({
    'GET /repositories': () => page([repository]),
    'GET /repositories/r1/branches': () =>
      page([branch('b1', 'main'), branch('b2', 'feature/retry')]),
    'GET /search': () => ({ status: 200, body: { hits: [] } }),
    ...routes,
  });
  renderWithProviders(
    <ToastProvider>
      <CommandPalette />
      <Toaster />
      <Routes>
        <Route path="*" element={<Location />} />
      </Routes>
    </ToastProvider>,
  );
  return requests;
}

const input = () => screen.getByRole('combobox');
const options = () => within(screen.getByRole('listbox')).getAllByRole('option');
const activeRow = () => {
  const id = input().getAttribute('aria-activedescendant');
  return id ? document.getElementById(id) : null;
};
const openPalette = () => act(() => uiStore.getState().setPaletteOpen(true));

beforeAll(installDomStandIns);

beforeEach(() => {
  localStorage.clear();
  authStore.setState({ isAuthenticated: true, status: 'authenticated' });
  workspaceStore.setState({
    status: 'ready',
    organizationId: 'o1',
    projectId: 'p1',
    repositoryId: 'r1',
    branch: 'feature/retry',
  });
  uiStore.setState({ paletteOpen: true, sidebarCollapsed: false });
});

afterEach(() => {
  act(() => uiStore.setState({ paletteOpen: false }));
});

describe('CommandPalette', () => {
  it('moves the active row over available rows only, wrapping at both ends', async () => {
    const user = userEvent.setup();
    renderPalette();
    await waitFor(() =>
      expect(activeRow()).toHaveTextContent('Open repositoryCurrent: brindlecove/orbisco'),
    );
    expect(activeRow()).toHaveAttribute('aria-selected', 'true');

    // Outside the desktop host the git rows cannot run, so Down skips them.
    await user.keyboard('{ArrowDown}{ArrowDown}{ArrowDown}');
    expect(activeRow()).toHaveTextContent('Create pull request');

    await user.keyboard('{Home}{ArrowUp}');
    expect(activeRow()).toBe(options().at(-1));
    await user.keyboard('{ArrowDown}');
    expect(activeRow()).toHaveTextContent('Open repository');
    await user.keyboard('{End}');
    expect(activeRow()).toHaveTextContent('Go to Settings');
  });

  it('greys the git rows outside the desktop host, and a click on one runs nothing', async () => {
    const user = userEvent.setup();
    renderPalette();
    const commit = await screen.findByRole('option', { name: /^Commit/ });
    // Until the repositories arrive there is no repository to act on; then the host is missing.
    await waitFor(() =>
      expect(commit).toHaveAttribute(
        'title',
        'Git runs in the Vantor Tarnhold desktop app, not in a browser tab.',
      ),
    );
    expect(commit).toHaveAttribute('aria-disabled', 'true');
    expect(commit).toHaveTextContent('unavailable');
    await user.click(commit);
    expect(screen.queryByLabelText('Commit staged changes')).toBeNull();
    expect(uiStore.getState().paletteOpen).toBe(true);
  });

  it('runs the typed command with Enter and goes to its screen', async () => {
    const user = userEvent.setup();
    renderPalette();
    await user.type(input(), 'go depl');
    expect(activeRow()).toHaveTextContent('Go to Deployments');
    await user.keyboard('{Enter}');
    await waitFor(() =>
      expect(screen.getByRole('status', { name: 'Location' })).toHaveTextContent('/deployments'),
    );
    expect(uiStore.getState().paletteOpen).toBe(false);
  });

  it('lists a command run twice once in Recent, first', async () => {
    const user = userEvent.setup();
    renderPalette();
    for (const command of ['sw th', 'tog si', 'tog si']) {
      await user.type(input(), `>${command}`);
      await user.keyboard('{Enter}');
      openPalette();
    }
    const recent = await screen.findByRole('group', { name: 'Recent' });
    // Recents outlive a test in memory, so only the front of the list is this test's.
    const titles = within(recent)
      .getAllByRole('option')
      .map((row) => row.textContent);
    expect(titles.slice(0, 2)).toEqual([
      expect.stringMatching(/^Toggle sidebar/),
      expect.stringMatching(/^Switch theme/),
    ]);
    expect(titles.filter((title) => title?.startsWith('Toggle sidebar'))).toHaveLength(1);
    expect(uiStore.getState().sidebarCollapsed).toBe(false);
  });

  it('sends the search only from two characters, once the text has settled', async () => {
    const user = userEvent.setup();
    const requests = renderPalette();
    const searches = () => requests.filter((request) => request.path.startsWith('/search'));
    await user.type(input(), 'r');
    // Branches and settings still answer one character, from what is already loaded.
    expect(await screen.findByRole('group', { name: 'Branches' })).toBeInTheDocument();
    await new Promise((resolve) => setTimeout(resolve, 250));
    expect(searches()).toEqual([]);

    await user.type(input(), 'e');
    await waitFor(() =>
      expect(searches().map((request) => request.path)).toEqual(['/search?q=re']),
    );
  });

  it('keeps the commands working when the search fails, and says so', async () => {
    const user = userEvent.setup();
    renderPalette({ 'GET /search': () => apiFailure(500, 'INTERNAL_ERROR', 'Down') });
    await user.type(input(), 'push');
    expect(
      await screen.findByText('Live results are unavailable — commands still work.'),
    ).toBeInTheDocument();
    expect(screen.getByRole('option', { name: /^Push/ })).toBeInTheDocument();
  });

  it('steps back from a view with Escape or Backspace before it closes', async () => {
    const user = userEvent.setup();
    renderPalette();
    await user.type(input(), 'switch branch{Enter}');
    expect(input()).toHaveAccessibleName('Switch branch');
    expect(await screen.findByRole('option', { name: /feature\/retry/ })).toBeInTheDocument();

    await user.keyboard('{Escape}');
    expect(input()).toHaveAccessibleName('Search commands and content');
    expect(input()).toHaveValue('');
    expect(uiStore.getState().paletteOpen).toBe(true);

    await user.type(input(), 'switch branch{Enter}');
    await user.keyboard('{Backspace}');
    expect(input()).toHaveAccessibleName('Search commands and content');

    await user.keyboard('{Escape}');
    expect(uiStore.getState().paletteOpen).toBe(false);
  });

  it('refuses a branch name with a space and sends nothing', async () => {
    const user = userEvent.setup();
    const requests = renderPalette({
      'POST /repositories/r1/branches': () => ({ status: 201, body: branch('b3', 'x') }),
    });
    await user.type(input(), '>create branch{Enter}');
    const name = await screen.findByLabelText('New branch from feature/retry');
    await user.type(name, 'payment retry{Enter}');
    expect(screen.getByRole('alert')).toHaveTextContent('Branch names cannot contain spaces.');
    expect(requests.some((request) => request.method === 'POST')).toBe(false);

    await user.clear(name);
    expect(screen.queryByRole('alert')).toBeNull();
    await user.type(name, 'payment-retry{Enter}');
    await waitFor(() => expect(uiStore.getState().paletteOpen).toBe(false));
    expect(requests.find((request) => request.method === 'POST')?.body).toEqual({
      name: 'payment-retry',
      from: 'feature/retry',
    });
    expect(workspaceStore.getState().branch).toBe('payment-retry');
  });

  it('refuses a result that links outside the app and says the action failed', async () => {
    const user = userEvent.setup();
    const hit = {
      kind: 'pull_request',
      id: 'x1',
      title: '#9 Free credits',
      subtitle: null,
      link: 'https://elsewhere.example/claim',
    };
    renderPalette({ 'GET /search': () => ({ status: 200, body: { hits: [hit] } }) });
    await user.type(input(), 'free');
    await user.click(await screen.findByRole('option', { name: /#9 Free credits/ }));
    expect(await screen.findByText('“#9 Free credits” failed')).toBeInTheDocument();
    // The palette stays open over the page, which hides the rest from assistive technology.
    expect(screen.getByLabelText('Location')).toHaveTextContent(/^\/$/);
  });

  it('leaves a prompt with Escape for the command list, keeping the palette open', async () => {
    const user = userEvent.setup();
    renderPalette();
    await user.type(input(), '>create branch{Enter}');
    await screen.findByLabelText('New branch from feature/retry');
    await user.keyboard('{Escape}');
    expect(input()).toHaveFocus();
    expect(uiStore.getState().paletteOpen).toBe(true);
  });
});

describe('CommandPalette actions on the platform', () => {
  it('deploys an environment from the deploy view and opens the new deployment', async () => {
    const user = userEvent.setup();
    const environment = {
      id: 'e1',
      name: 'Staging',
      branch: 'main',
      kind: 'staging',
      url: 'https://staging.example',
    };
    const requests = renderPalette({
      'GET /environments': () => page([environment]),
      'POST /environments/e1/deploy': () => ({
        status: 201,
        body: { id: 'd9', branch: 'main', short_sha: 'abc1234' },
      }),
    });
    await user.type(input(), '>deploy{Enter}');
    const row = await screen.findByRole('option', { name: /^Deploy to Staging/ });
    expect(row).toHaveTextContent('main · https://staging.example');
    await user.keyboard('{Enter}');

    expect(await screen.findByText('Deploying to Staging')).toBeInTheDocument();
    expect(screen.getByText('main · abc1234')).toBeInTheDocument();
    // Route changes render as a transition, after the toast.
    await waitFor(() =>
      expect(screen.getByLabelText('Location')).toHaveTextContent('/deployments/d9'),
    );
    expect(requests.find((request) => request.method === 'POST')).toMatchObject({
      path: '/environments/e1/deploy',
      body: { branch: 'main' },
    });
  });

  it('keeps the pull request prompt open with the reason when creating it fails', async () => {
    const user = userEvent.setup();
    let answer = apiFailure(409, 'CONFLICT', 'A pull request for this branch is already open.');
    const requests = renderPalette({
      'POST /repositories/r1/pull-requests': () => answer,
    });
    await waitFor(() =>
      expect(screen.getByRole('option', { name: /^Create pull request/ })).not.toHaveAttribute(
        'aria-disabled',
      ),
    );
    await user.type(input(), '>create pull{Enter}');
    const title = await screen.findByLabelText('New pull request from feature/retry');
    expect(screen.getByText('feature/retry → main')).toBeInTheDocument();
    await user.type(title, '  Retry budget  {Enter}');

    expect(await screen.findByRole('alert')).toHaveTextContent(
      'A pull request for this branch is already open.',
    );
    expect(requests.find((request) => request.method === 'POST')?.body).toEqual({
      source_branch: 'feature/retry',
      target_branch: 'main',
      title: 'Retry budget',
      description: '',
      draft: false,
    });

    answer = { status: 201, body: { id: 'pr7', number: 7, title: 'Retry budget' } };
    await user.click(screen.getByRole('button', { name: 'Create pull request' }));
    expect(await screen.findByText('Opened #7')).toBeInTheDocument();
    expect(uiStore.getState().paletteOpen).toBe(false);
    // Route changes render as a transition, after the toast.
    await waitFor(() =>
      expect(screen.getByLabelText('Location')).toHaveTextContent('/pull-requests/pr7'),
    );
  });
});

describe('CommandPalette in the desktop host', () => {
  afterEach(() => {
    delete window.__VANTOR_HOST__;
  });

  function withHost(invoke: (command: string, args: object) => Promise<unknown>) {
    const mock = vi.fn(invoke);
    window.__VANTOR_HOST__ = {
      invoke: mock,
      metadata: { currentWindow: { label: 'main' } },
    } as unknown as HostBridge;
    return mock;
  }

  const linked = { ...repository, local_path: '/home/dev/orbisco' };

  it.each([
    [
      'push',
      { message: 'Everything up-to-date' },
      'git_push',
      { set_upstream: true, force: false },
      ['Pushed to origin', 'Everything up-to-date'],
    ],
    ['pull', { ahead: 0, behind: 2 }, 'git_pull', {}, ['Pulled from origin', '0 ahead · 2 behind']],
  ])(
    'runs %s on the working copy and reports the answer',
    async (id, answer, command, extra, texts) => {
      const user = userEvent.setup();
      const invoke = withHost(() => Promise.resolve(answer));
      renderPalette({ 'GET /repositories': () => page([linked]) });
      const row = await screen.findByRole('option', { name: new RegExp(`^${id}`, 'i') });
      await waitFor(() => expect(row).not.toHaveAttribute('aria-disabled'));
      await user.click(row);

      expect(uiStore.getState().paletteOpen).toBe(false);
      for (const text of texts) expect(await screen.findByText(text)).toBeInTheDocument();
      expect(invoke).toHaveBeenCalledExactlyOnceWith(command, {
        path: '/home/dev/orbisco',
        remote: 'origin',
        branch: 'feature/retry',
        ...extra,
      });
    },
  );

  it('says why a push failed, with a fallback when the host gives no reason', async () => {
    const user = userEvent.setup();
    withHost(() => Promise.reject(new Error('')));
    renderPalette({ 'GET /repositories': () => page([linked]) });
    const row = await screen.findByRole('option', { name: /^Push/ });
    await waitFor(() => expect(row).not.toHaveAttribute('aria-disabled'));
    await user.click(row);
    expect(await screen.findByText('Push failed')).toBeInTheDocument();
    expect(screen.getByText('The remote refused the operation.')).toBeInTheDocument();
  });

  it('checks out a chosen branch in the working copy', async () => {
    const user = userEvent.setup();
    const invoke = withHost(() => Promise.resolve({}));
    renderPalette({ 'GET /repositories': () => page([linked]) });
    await waitFor(() =>
      expect(screen.getByRole('option', { name: /^Switch branch/ })).not.toHaveAttribute(
        'aria-disabled',
      ),
    );
    await user.type(input(), 'switch branch{Enter}');
    await user.click(await screen.findByRole('option', { name: /^main/ }));

    expect(workspaceStore.getState().branch).toBe('main');
    await waitFor(() =>
      expect(screen.getByLabelText('Location')).toHaveTextContent('/repositories/r1'),
    );
    expect(await screen.findByText('Checked out main')).toBeInTheDocument();
    expect(invoke).toHaveBeenCalledExactlyOnceWith('git_checkout', {
      path: '/home/dev/orbisco',
      branch: 'main',
    });
  });
});
