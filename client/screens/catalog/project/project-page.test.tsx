import { screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Route, Routes } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { projectEditStore } from '../../../core/projects';
import type { Project, User } from '@vantor/contract';
import { authStore } from '../../../core/session';
import { workspaceStore } from '../../../core/workspace';
import { apiFailure, stubApi, type StubHandler } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { renderWithProviders } from '../../../test/render-with-providers';
import { ProjectDetailPage } from './project-page';

const pageOf = <T,>(items: readonly T[]) => ({
  status: 200,
  body: { items, total: items.length, page: 1, has_more: false },
});

const project: Project = {
  id: 'p1',
  organization_id: 'org-1',
  name: 'Orbisco',
  slug: 'orbisco',
  description: 'Payments',
  created_at: '2026-01-01T00:00:00Z',
  updated_at: '2026-01-01T00:00:00Z',
};

const user = (id: string, name: string) =>
  ({ id, name, login: id, email: `${id}@orbis.co`, avatar_url: null }) as unknown as User;
const me = user('me', 'Mara Quill');

function stub(myRole: string, routes: Record<string, StubHandler> = {}) {
  return stubApi({
    'GET /projects/p1': () => ({ status: 200, body: project }),
    'GET /projects': () => pageOf([project, { ...project, id: 'p2', slug: 'hatch' }]),
    'GET /repositories': () => pageOf([]),
    'GET /environments': () => pageOf([]),
    'GET /pull-requests': () => pageOf([]),
    'GET /activities': () => pageOf([]),
    'GET /organizations': () => pageOf([{ id: 'org-1', name: 'Brindlecove', slug: 'b' }]),
    'GET /organizations/org-1/members': () =>
      pageOf([
        { user: me, role: myRole, created_at: '2026-01-01T00:00:00Z' },
        { user: user('u2', 'Tobias Renn'), role: 'developer', created_at: '2026-01-01T00:00:00Z' },
      ]),
    ...routes,
  });
}

const renderPage = (tab = '') =>
  renderWithProviders(
    <Routes>
      <Route path="/projects/:projectId" element={<ProjectDetailPage />} />
    </Routes>,
    { initialPath: `/projects/p1${tab}` },
  );

describe('ProjectDetailPage', { timeout: 30_000 }, () => {
  beforeEach(() => {
    installDomStandIns();
    // The role list scrolls its chosen item into view, which the test document cannot do.
    if (!('scrollIntoView' in Element.prototype)) {
      Object.assign(Element.prototype, { scrollIntoView: () => undefined });
    }
    localStorage.clear();
    projectEditStore.setState({ patches: {}, removedIds: [] });
    authStore.setState({ user: me, isAuthenticated: true, status: 'authenticated' });
    workspaceStore.setState({ status: 'ready', organizationId: 'org-1' });
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    authStore.setState({ user: null, isAuthenticated: false, status: 'idle' } as never);
    workspaceStore.setState({ organizationId: null });
  });

  it.each([
    [404, 'This project does not exist', 'Back to projects'],
    [500, 'This project could not be loaded', 'Retry'],
  ])('answers a %i for the project with "%s"', async (status, title, action) => {
    stub('owner', {
      'GET /projects/p1': () => apiFailure(status, 'X', 'The server gave up.'),
    });
    renderPage();
    expect(await screen.findByText(title, {}, { timeout: 10_000 })).toBeInTheDocument();
    expect(
      screen.getByRole(action === 'Retry' ? 'button' : 'link', { name: action }),
    ).toBeVisible();
  });

  it('keeps a failing side list inside its tab, with a retry that recovers', async () => {
    let fail = true;
    stub('owner', {
      'GET /repositories': () => (fail ? apiFailure(503, 'UNAVAILABLE', 'Try later.') : pageOf([])),
    });
    renderPage('?tab=repositories');
    await screen.findByText('Repositories could not be loaded', {}, { timeout: 10_000 });
    expect(screen.getByRole('heading', { name: 'Orbisco', level: 1 })).toBeInTheDocument();
    fail = false;
    await userEvent.click(screen.getByRole('button', { name: /Retry/ }));
    expect(
      await screen.findByText('No repositories in this project', {}, { timeout: 10_000 }),
    ).toBeInTheDocument();
  });

  it('locks the settings for a role without organization.manage', async () => {
    stub('maintainer');
    renderPage('?tab=settings');
    const name = await screen.findByRole('textbox', { name: 'Name' }, { timeout: 10_000 });
    await vi.waitFor(() => expect(name).toBeDisabled());
    expect(screen.getByRole('textbox', { name: 'Slug' })).toBeDisabled();
    expect(screen.getByRole('button', { name: 'Save changes' })).toBeDisabled();
    expect(screen.getByRole('button', { name: 'Delete project' })).toBeDisabled();
    // The reason names my role once the member list has told it.
    await vi.waitFor(() =>
      expect(
        screen.getAllByLabelText(
          'Editing a project needs the organization.manage permission, which Maintainer does not hold.',
        ),
      ).toHaveLength(2),
    );
  });

  it('shows a refused save in the footer and keeps the edit', async () => {
    const seen = stub('owner', {
      'PATCH /projects/p1': () => apiFailure(409, 'CONFLICT', 'That slug was just taken.'),
    });
    renderPage('?tab=settings');
    const name = await screen.findByRole('textbox', { name: 'Name' }, { timeout: 10_000 });
    await vi.waitFor(() => expect(name).toBeEnabled());
    await userEvent.type(name, ' ');
    expect(screen.getByText('Unsaved changes')).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'Save changes' }));
    expect(await screen.findByRole('alert')).toHaveTextContent('That slug was just taken.');
    expect(name).toHaveValue('Orbisco ');
    // Blanks around the name count as a change, but what is sent is trimmed.
    expect(seen.find((request) => request.method === 'PATCH')?.body).toEqual({
      name: 'Orbisco',
      slug: 'orbisco',
      description: 'Payments',
    });
    // Nothing is kept on this machine for a refusal that is not a missing operation.
    expect(projectEditStore.getState().patches).toEqual({});
  });

  it('sends a role change by address and leaves my own row alone', async () => {
    const seen = stub('admin', {
      'POST /organizations/org-1/members': () => ({ status: 200, body: {} }),
    });
    renderPage('?tab=members');
    const mine = await screen.findByRole(
      'combobox',
      { name: 'Role for Mara Quill' },
      { timeout: 10_000 },
    );
    expect(mine).toBeDisabled();
    await userEvent.click(screen.getByRole('combobox', { name: 'Role for Tobias Renn' }));
    expect(screen.getByRole('option', { name: 'Owner' })).toHaveAttribute('aria-disabled', 'true');
    await userEvent.click(screen.getByRole('option', { name: 'Maintainer' }));
    await vi.waitFor(() =>
      expect(seen.find((request) => request.method === 'POST')?.body).toEqual({
        email: 'u2@orbis.co',
        role: 'maintainer',
      }),
    );
  });
});
