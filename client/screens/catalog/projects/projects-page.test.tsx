import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { projectEditStore } from '../../../core/projects';
import type { Environment, Project } from '@vantor/contract';
import { authStore } from '../../../core/session';
import { workspaceStore } from '../../../core/workspace';
import { apiFailure, stubApi, type StubHandler } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { renderWithProviders } from '../../../test/render-with-providers';
import { ProjectsPage } from './projects-page';

const pageOf = <T,>(items: readonly T[]) => ({
  status: 200,
  body: { items, total: items.length, page: 1, has_more: false },
});

const project = (id: string, name: string): Project => ({
  id,
  organization_id: 'org-1',
  name,
  slug: name.toLowerCase(),
  description: '',
  created_at: '2026-01-01T00:00:00Z',
  updated_at: '2026-01-01T00:00:00Z',
});

const environment = (n: number, projectId: string) =>
  ({
    id: `env-${n}`,
    project_id: projectId,
    name: `env ${n}`,
    kind: 'preview',
    status: 'active',
    branch: 'main',
  }) as Environment;

function stub(projects: StubHandler, extra: Record<string, StubHandler> = {}) {
  return stubApi({
    'GET /projects': projects,
    'GET /repositories': () =>
      pageOf([
        { id: 'r1', project_id: 'p1' },
        { id: 'r2', project_id: 'p2' },
        { id: 'r3', project_id: 'p2' },
      ]),
    'GET /environments': () => pageOf([1, 2, 3, 4, 5, 6].map((n) => environment(n, 'p1'))),
    'GET /pull-requests': () => pageOf([]),
    'GET /activities': () => pageOf([]),
    ...extra,
  });
}

describe('ProjectsPage', { timeout: 30_000 }, () => {
  beforeEach(() => {
    installDomStandIns();
    localStorage.clear();
    projectEditStore.setState({ patches: {}, removedIds: [] });
    authStore.setState({ isAuthenticated: true, status: 'authenticated' });
    workspaceStore.setState({ status: 'ready', organizationId: 'org-1' });
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    authStore.setState({ isAuthenticated: false, status: 'idle' } as never);
    workspaceStore.setState({ organizationId: null });
  });

  it('shows local edits, hides local removals and counts what is shown', async () => {
    projectEditStore.getState().setPatch('p1', { name: 'Renamed here' });
    projectEditStore.getState().remove('p3');
    const seen = stub(() =>
      pageOf([project('p1', 'Orbisco'), project('p2', 'Ledgerline'), project('p3', 'Gone')]),
    );
    renderWithProviders(<ProjectsPage />);
    const card = await screen.findByRole('link', { name: /Renamed here/ });
    expect(screen.queryByText('Gone')).not.toBeInTheDocument();
    expect(screen.getByText('2 projects · 3 repositories')).toBeInTheDocument();
    expect(within(card).getByText('+2 more')).toBeInTheDocument();
    expect(within(card).getByText('6 environments')).toBeInTheDocument();
    expect(within(card).getByText('No activity yet')).toBeInTheDocument();
    expect(seen.map((request) => request.path)).toContain(
      '/projects?organization_id=org-1&per_page=100',
    );

    // The repository count stays that of every listed project while a search narrows the cards.
    await userEvent.type(screen.getByRole('textbox', { name: 'Search projects' }), 'ledger');
    expect(await screen.findByText('1 project · 3 repositories')).toBeInTheDocument();
  });

  it('offers a retry when the projects cannot be loaded, and the empty state after it', async () => {
    let fail = true;
    stub(() => (fail ? apiFailure(500, 'INTERNAL_ERROR', 'Catalog offline') : pageOf([])));
    renderWithProviders(<ProjectsPage />);
    expect(await screen.findByText('Projects could not be loaded')).toBeInTheDocument();
    expect(screen.getByText('Catalog offline')).toBeInTheDocument();
    fail = false;
    await userEvent.click(screen.getByRole('button', { name: /Retry/ }));
    expect(await screen.findByText('No projects yet')).toBeInTheDocument();
  });

  it('keeps the counts at zero when the other lists fail', async () => {
    stub(() => pageOf([project('p1', 'Orbisco')]), {
      'GET /repositories': () => apiFailure(500, 'INTERNAL_ERROR', 'x'),
      'GET /environments': () => apiFailure(500, 'INTERNAL_ERROR', 'x'),
    });
    renderWithProviders(<ProjectsPage />);
    const card = await screen.findByRole('link', { name: /Orbisco/ });
    expect(within(card).getByText('No environments')).toBeInTheDocument();
    expect(within(card).getByText('0 repositories')).toBeInTheDocument();
  });

  it('fills the slug from the name, refuses a taken one and keeps the dialog on failure', async () => {
    const user = userEvent.setup();
    let answer = apiFailure(409, 'CONFLICT', 'Brindlecove already has that project.');
    const seen = stub(() => pageOf([project('p1', 'Orbisco')]), {
      'POST /projects': () => answer,
    });
    renderWithProviders(<ProjectsPage />);
    await screen.findByRole('link', { name: /Orbisco/ });
    await user.click(screen.getByRole('button', { name: 'New project' }));
    const dialog = screen.getByRole('dialog', { name: 'New project' });
    const name = within(dialog).getByRole('textbox', { name: 'Name' });
    const slug = within(dialog).getByRole('textbox', { name: 'Slug' });
    const create = within(dialog).getByRole('button', { name: 'Create project' });

    await user.type(name, 'My New App!');
    expect(slug).toHaveValue('my-new-app');
    await user.clear(slug);
    expect(
      within(dialog).getByText('A slug is required — it is used in URLs and webhooks.'),
    ).toBeInTheDocument();
    // A dash may end the field while the next word is typed; the slug checked is without it.
    await user.type(slug, 'Orbisco--');
    expect(slug).toHaveValue('orbisco-');
    expect(within(dialog).getByText('Another project already uses this slug.')).toBeInTheDocument();
    expect(create).toBeDisabled();
    await user.type(slug, ' x!');
    expect(slug).toHaveValue('orbisco-x-');

    await user.click(create);
    expect(await within(dialog).findByRole('alert')).toHaveTextContent(
      'Brindlecove already has that project.',
    );
    expect(seen.find((request) => request.method === 'POST')?.body).toEqual({
      organization_id: 'org-1',
      name: 'My New App!',
      slug: 'orbisco-x',
      description: '',
    });

    answer = { status: 201, body: project('p9', 'My New App!') };
    await user.click(create);
    await vi.waitFor(() => expect(workspaceStore.getState().projectId).toBe('p9'));
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
  });
});
