import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Repository } from '@vantor/contract';
import { authStore } from '../../../core/session';
import { localPathStore } from '../../../core/stores';
import { ToastProvider, useToasts } from '../../../core/toast';
import { workspaceStore } from '../../../core/workspace';
import { apiFailure, stubApi, type StubHandler } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { HostRejection, installFakeGitHost } from '../../../test/fake-git-host';
import { renderWithProviders } from '../../../test/render-with-providers';
import { RepositoriesPage } from './repositories-page';

const pageOf = <T,>(items: readonly T[]) => ({
  status: 200,
  body: { items, total: items.length, page: 1, has_more: false },
});

const repository = (id: string, name: string, local_path: string | null = null): Repository => ({
  id,
  project_id: 'p1',
  name,
  full_name: `brindlecove/${name}`,
  description: null,
  default_branch: 'main',
  private: true,
  provider: 'GitHub',
  clone_url: `https://github.com/brindlecove/${name}.git`,
  local_path,
  open_pr_count: 1200,
  stars: 3,
  created_at: '2026-01-01T00:00:00Z',
  updated_at: '2026-01-01T00:00:00Z',
});

const projects = pageOf([
  { id: 'p1', organization_id: 'o1', name: 'Orbisco', slug: 'orbisco', description: '' },
  { id: 'p2', organization_id: 'o1', name: 'Ledgerline', slug: 'ledgerline', description: '' },
]);

function stub(repositories: StubHandler) {
  return stubApi({ 'GET /repositories': repositories, 'GET /projects': () => projects });
}

function ToastTitles() {
  return (
    <ul aria-label="Toasts">
      {useToasts().map((toast) => (
        <li key={toast.id}>
          {toast.title} — {toast.description}
        </li>
      ))}
    </ul>
  );
}

function renderPage() {
  return renderWithProviders(
    <ToastProvider>
      <RepositoriesPage />
      <ToastTitles />
    </ToastProvider>,
  );
}

const listRequests = (seen: { method: string; path: string }[]) =>
  seen.filter((request) => request.path.startsWith('/repositories')).map((request) => request.path);

let host: ReturnType<typeof installFakeGitHost> | undefined;

describe('RepositoriesPage', { timeout: 30_000 }, () => {
  beforeEach(() => {
    installDomStandIns();
    localStorage.clear();
    authStore.setState({ isAuthenticated: true, status: 'authenticated' });
    workspaceStore.setState({ status: 'ready', organizationId: 'o1', projectId: 'p2' });
  });
  afterEach(() => {
    host?.remove();
    host = undefined;
    vi.unstubAllGlobals();
    authStore.setState({ isAuthenticated: false, status: 'idle' } as never);
    workspaceStore.setState({ organizationId: null, projectId: null });
  });

  it('shows a failure with its code and request id, and the list after Retry', async () => {
    let fail = true;
    stub(() =>
      fail
        ? apiFailure(503, 'UNAVAILABLE', 'Repositories are resting')
        : pageOf([repository('r1', 'orbisco'), repository('r2', 'ledgerline')]),
    );
    renderPage();
    const alert = await screen.findByRole('alert');
    expect(alert).toHaveTextContent('Could not load repositories');
    expect(alert).toHaveTextContent('Repositories are resting');
    expect(alert).toHaveTextContent('UNAVAILABLE · request req-503');
    fail = false;
    await userEvent.click(within(alert).getByRole('button', { name: 'Retry' }));
    expect(await screen.findByRole('link', { name: 'ledgerline' })).toBeInTheDocument();
    expect(screen.getByText('2 repositories')).toBeInTheDocument();
    expect(screen.getAllByText('1,200')).toHaveLength(2);
  });

  it('tells an empty workspace from a filter that matches nothing, and clears the filters', async () => {
    const seen = stub(() => pageOf([]));
    renderPage();
    expect(await screen.findByText('No repositories yet')).toBeInTheDocument();
    expect(screen.getAllByRole('button', { name: 'Clone repository' })).toHaveLength(2);

    await userEvent.click(screen.getByRole('button', { name: 'Only the current project' }));
    expect(screen.queryByRole('button', { name: 'Only the current project' })).toBeNull();
    await userEvent.type(screen.getByRole('textbox', { name: 'Search repositories' }), '  gate ');
    expect(await screen.findByText('No repository matches')).toBeInTheDocument();
    await waitFor(() =>
      expect(listRequests(seen)).toContain('/repositories?project_id=p2&q=gate&per_page=100'),
    );

    await userEvent.click(screen.getByRole('button', { name: 'Clear filters' }));
    expect(await screen.findByText('No repositories yet')).toBeInTheDocument();
    expect(screen.getByRole('textbox', { name: 'Search repositories' })).toHaveValue('');
    expect(screen.getByRole('button', { name: 'Only the current project' })).toBeInTheDocument();
    expect(listRequests(seen)[0]).toBe('/repositories?per_page=100');
  });

  it('in a browser keeps Sync disabled and says why', async () => {
    stub(() => pageOf([repository('r1', 'orbisco', '/srv/orbisco')]));
    renderPage();
    const card = await screen.findByRole('group', { name: 'orbisco' });
    expect(within(card).getByRole('button', { name: 'Sync orbisco' })).toBeDisabled();
    expect(
      within(card).getByLabelText('Only the desktop app can fetch a working copy'),
    ).toBeInTheDocument();
  });

  it('in the desktop app fetches a cloned repository and reports each outcome', async () => {
    let answer: unknown = { ahead: 1, behind: 0, message: '' };
    host = installFakeGitHost({ git_fetch: () => answer });
    localPathStore.set('r2', '/home/mara/ledgerline');
    stub(() => pageOf([repository('r1', 'orbisco'), repository('r2', 'ledgerline')]));
    renderPage();

    const notCloned = await screen.findByRole('group', { name: 'orbisco' });
    expect(within(notCloned).getByRole('button', { name: 'Sync orbisco' })).toBeDisabled();
    expect(within(notCloned).getByLabelText('Clone this repository first')).toBeInTheDocument();
    expect(within(notCloned).getByRole('button', { name: 'Clone' })).toBeEnabled();

    const cloned = screen.getByRole('group', { name: 'ledgerline' });
    expect(within(cloned).getByRole('button', { name: 'Clone' })).toBeDisabled();
    expect(
      within(cloned).getByLabelText('Already cloned to /home/mara/ledgerline'),
    ).toBeInTheDocument();
    const sync = within(cloned).getByRole('button', { name: 'Sync ledgerline' });
    await userEvent.click(sync);
    const toasts = screen.getByRole('list', { name: 'Toasts' });
    expect(
      await within(toasts).findByText('Fetched ledgerline — 0 behind · 1 ahead'),
    ).toBeVisible();
    expect(host.gitCalls()).toEqual([
      ['git_fetch', { path: '/home/mara/ledgerline', remote: 'origin' }],
    ]);

    answer = new HostRejection({
      code: 'AUTH_FAILED',
      message: 'Authentication failed for origin',
    });
    await userEvent.click(sync);
    expect(
      await within(toasts).findByText('Fetch failed — Authentication failed for origin'),
    ).toBeVisible();
  });
});
