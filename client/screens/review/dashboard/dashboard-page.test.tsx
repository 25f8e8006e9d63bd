import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { authStore } from '../../../core/session';
import { workspaceStore } from '../../../core/workspace';
import { apiFailure, stubApi, type StubHandler } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { deployment, fixedIds, pageOf } from '../../../test/deployment-fixtures';
import { environment } from '../../../test/environment-fixtures';
import { LocationProbe } from '../../../test/location-probe';
import { pullRequest, reviewRequest } from '../../../test/pull-request-fixtures';
import { renderScreen } from '../../../test/render-with-toasts';
import { DashboardPage } from './dashboard-page';

const production = environment({
  id: '6f1d2c1e-0000-4000-8000-0000000000e2',
  name: 'Production',
  kind: 'production',
  branch: 'main',
  protected: true,
});
const staging = environment({
  id: '6f1d2c1e-0000-4000-8000-0000000000e3',
  name: 'Staging',
  kind: 'staging',
  branch: 'develop',
});

function stubDashboard(routes: Record<string, StubHandler> = {}) {
  return stubApi({
    'GET /pull-requests': () => pageOf([]),
    'GET /deployments': () => pageOf([]),
    'GET /environments': () => pageOf([production, staging]),
    'GET /activities': () => pageOf([]),
    'GET /notifications': () => pageOf([]),
    [`GET /projects/${fixedIds.project}`]: () => ({
      status: 200,
      body: { id: fixedIds.project, name: 'Orbisco', slug: 'orbisco' },
    }),
    ...routes,
  });
}

const requests = (seen: { method: string; path: string }[], path: string) =>
  seen.filter((request) => request.method === 'GET' && request.path.startsWith(path)).length;

describe('DashboardPage', () => {
  beforeEach(() => {
    installDomStandIns();
    // The select's list scrolls its chosen entry into view, which the test DOM cannot do.
    if (!('scrollIntoView' in Element.prototype)) {
      Object.assign(Element.prototype, { scrollIntoView: () => undefined });
    }
    authStore.setState({ isAuthenticated: true, status: 'authenticated', user: null } as never);
    workspaceStore.setState({
      status: 'ready',
      projectId: fixedIds.project,
      repositoryId: null,
      branch: null,
    });
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
    authStore.setState({ isAuthenticated: false, status: 'idle' } as never);
    workspaceStore.setState({ projectId: null });
  });

  it('shows a failed panel with its code and request id, and retries only that source', async () => {
    const user = userEvent.setup();
    let fail = true;
    const seen = stubDashboard({
      'GET /environments': () =>
        fail ? apiFailure(500, 'INTERNAL_ERROR', 'The database is away.') : pageOf([production]),
    });
    renderScreen(<DashboardPage />);
    const panel = await screen.findByRole('region', { name: /^Environments/ });
    const alert = await within(panel).findByRole('alert');
    expect(alert).toHaveTextContent('Environments could not be loaded');
    expect(alert).toHaveTextContent('The database is away. (INTERNAL_ERROR · req-500)');
    // The other panels do not take on the failure.
    expect(await screen.findByText('No activity yet')).toBeInTheDocument();

    const activityBefore = requests(seen, '/activities');
    fail = false;
    await user.click(within(alert).getByRole('button', { name: 'Retry' }));
    expect(await within(panel).findByRole('link', { name: 'Production' })).toBeInTheDocument();
    expect(within(panel).queryByRole('alert')).toBeNull();
    expect(requests(seen, '/activities')).toBe(activityBefore);
  });

  it('asks for "mine" with the login "me" while no user record is loaded', async () => {
    const seen = stubDashboard();
    renderScreen(<DashboardPage />);
    await screen.findByText('No open pull requests');
    const lists = seen.filter((request) => request.path.startsWith('/pull-requests?'));
    expect(lists.some((request) => request.path.includes('author=me'))).toBe(true);
    expect(lists.some((request) => request.path.includes('reviewer=me'))).toBe(true);
    expect(lists.some((request) => request.path.includes('scope'))).toBe(false);
  });

  it('shows five attention rows and toggles the rest', async () => {
    const user = userEvent.setup();
    const waiting = Array.from({ length: 7 }, (_, i) =>
      pullRequest({ title: `Waiting ${i}`, reviewers: [reviewRequest('me', 'pending')] }),
    );
    stubDashboard({
      'GET /pull-requests': (request) =>
        pageOf(request.path.includes('reviewer=me') ? waiting : []),
    });
    renderScreen(<DashboardPage />);
    const panel = await screen.findByRole('region', { name: /^Needs your attention/ });
    await within(panel).findByRole('button', { name: 'Show 2 more' });
    expect(within(panel).getAllByRole('link', { name: 'Review' })).toHaveLength(5);
    await user.click(within(panel).getByRole('button', { name: 'Show 2 more' }));
    expect(within(panel).getAllByRole('link', { name: 'Review' })).toHaveLength(7);
    expect(within(panel).getByRole('button', { name: 'Show less' })).toBeInTheDocument();
  });

  it('offers a redeploy of a failed run and deploys a protected environment only once confirmed', async () => {
    const user = userEvent.setup();
    const failed = deployment({
      status: 'failed',
      environment_id: production.id,
      environment_name: 'Production',
      started_at: new Date(Date.now() - 3_600_000).toISOString(),
    });
    const seen = stubDashboard({
      'GET /deployments': () => pageOf([failed]),
      [`POST /environments/${production.id}/deploy`]: () => ({
        status: 201,
        body: deployment({ id: 'run-new', environment_name: 'Production', short_sha: 'abc1234' }),
      }),
    });
    renderScreen(<DashboardPage />);
    await user.click(await screen.findByRole('button', { name: 'Redeploy' }));
    const dialog = await screen.findByRole('dialog', { name: 'Deploy' });
    const deploy = within(dialog).getByRole('button', { name: 'Deploy' });
    expect(deploy).toBeDisabled();
    const tick = within(dialog).getByRole('checkbox', { name: 'I understand, deploy anyway' });
    await user.click(tick);
    expect(deploy).toBeEnabled();
    await user.click(deploy);
    await waitFor(() => expect(seen.some((request) => request.method === 'POST')).toBe(true));
    expect(seen.find((request) => request.method === 'POST')?.body).toEqual({ branch: 'main' });
    expect(
      await screen.findByText('Deploying main to Production — Commit abc1234'),
    ).toBeInTheDocument();
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
  });

  it('gives the focus back to the Deploy button that opened the dialog', async () => {
    const user = userEvent.setup();
    stubDashboard();
    renderScreen(<DashboardPage />);
    const panel = await screen.findByRole('region', { name: /^Environments/ });
    await within(panel).findByRole('link', { name: 'Staging' });
    const opener = within(panel).getAllByRole('button', { name: 'Deploy' })[1]!;
    await user.click(opener);
    await screen.findByRole('dialog', { name: 'Deploy' });
    await user.keyboard('{Escape}');
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    await waitFor(() => expect(opener).toHaveFocus());
  });

  it('keeps a refused deployment inside the dialog with a retry', async () => {
    const user = userEvent.setup();
    stubDashboard({
      [`POST /environments/${staging.id}/deploy`]: () =>
        apiFailure(409, 'CONFLICT', 'A run is already going.'),
    });
    renderScreen(<DashboardPage />);
    const panel = await screen.findByRole('region', { name: /^Environments/ });
    await within(panel).findByRole('link', { name: 'Staging' });
    const cards = within(panel).getAllByRole('button', { name: 'Deploy' });
    await user.click(cards[1]!);
    const dialog = await screen.findByRole('dialog', { name: 'Deploy' });
    await user.click(within(dialog).getByRole('button', { name: 'Deploy' }));
    const alert = await within(dialog).findByRole('alert');
    expect(alert).toHaveTextContent('The deployment could not be started');
    expect(alert).toHaveTextContent('A run is already going. (CONFLICT · req-409)');
    expect(within(alert).getByRole('button', { name: 'Retry' })).toBeInTheDocument();
  });

  it.each([
    ['succeeds', { status: 204 }],
    ['fails', apiFailure(500, 'INTERNAL_ERROR', 'Down.')],
  ])('marks a mention read and opens its link when the request %s', async (_case, answer) => {
    const user = userEvent.setup();
    const mention = {
      id: 'n-1',
      user_id: 'u',
      kind: 'mention',
      title: 'Grace mentioned you',
      body: 'Can you look?',
      link: '/pull-requests/abc',
      read: false,
      created_at: new Date().toISOString(),
    };
    const seen = stubDashboard({
      'GET /notifications': () => pageOf([mention]),
      'POST /notifications/n-1/read': () => answer,
    });
    renderScreen(
      <>
        <DashboardPage />
        <LocationProbe />
      </>,
    );
    const panel = await screen.findByRole('region', { name: /^Needs your attention/ });
    await user.click(await within(panel).findByRole('button', { name: 'Open' }));
    await waitFor(() =>
      expect(screen.getByRole('status', { name: 'Address' })).toHaveTextContent(
        '/pull-requests/abc',
      ),
    );
    expect(
      seen.some(
        (request) => request.method === 'POST' && request.path === '/notifications/n-1/read',
      ),
    ).toBe(true);
  });

  it('says what a row status change did, and why it failed', async () => {
    const user = userEvent.setup();
    const mine = pullRequest({ number: 42, title: 'Tidy the ledger' });
    let refuse = false;
    stubDashboard({
      'GET /pull-requests': (request) => pageOf(request.path.includes('author=me') ? [mine] : []),
      [`PATCH /pull-requests/${mine.id}`]: () =>
        refuse
          ? apiFailure(403, 'FORBIDDEN', 'Not yours to close.')
          : { status: 200, body: { ...mine, status: 'draft' } },
    });
    renderScreen(<DashboardPage />);
    const panel = await screen.findByRole('region', { name: /^Your pull requests/ });
    await within(panel).findByRole('link', { name: 'Tidy the ledger' });
    const setStatus = async (entry: RegExp) => {
      await user.click(within(panel).getByRole('button', { name: 'Actions for pull request #42' }));
      await user.click(await screen.findByRole('menuitem', { name: entry }));
    };
    await setStatus(/^Convert to draft$/);
    expect(await screen.findByText('#42 is now draft — Tidy the ledger')).toBeInTheDocument();
    refuse = true;
    await setStatus(/^Close pull request$/);
    expect(
      await screen.findByText('The pull request could not be updated — Not yours to close.'),
    ).toBeInTheDocument();
  });

  it('clears the confirmation when another environment is chosen, and takes its branch', async () => {
    const user = userEvent.setup();
    stubDashboard();
    renderScreen(<DashboardPage />);
    const panel = await screen.findByRole('region', { name: /^Environments/ });
    await within(panel).findByRole('link', { name: 'Production' });
    await user.click(within(panel).getAllByRole('button', { name: 'Deploy' })[0]!);
    const dialog = await screen.findByRole('dialog', { name: 'Deploy' });
    await user.click(within(dialog).getByRole('checkbox', { name: 'I understand, deploy anyway' }));
    expect(within(dialog).getByRole('button', { name: 'Deploy' })).toBeEnabled();

    const choose = async (field: string, option: RegExp) => {
      await user.click(within(dialog).getByRole('combobox', { name: field }));
      await user.click(await screen.findByRole('option', { name: option }));
    };
    await choose('Environment', /^Staging/);
    expect(within(dialog).getByRole('combobox', { name: 'Branch' })).toHaveTextContent('develop');
    await choose('Environment', /^Production/);
    expect(
      within(dialog).getByRole('checkbox', { name: 'I understand, deploy anyway' }),
    ).not.toBeChecked();
    expect(within(dialog).getByRole('button', { name: 'Deploy' })).toBeDisabled();
  });

  it('creates a branch from the trimmed name and makes it the workspace branch', async () => {
    const user = userEvent.setup();
    const repositoryId = fixedIds.repository;
    workspaceStore.setState({ repositoryId, branch: 'develop' });
    const branch = (name: string) => ({
      id: `b-${name}`,
      repository_id: repositoryId,
      name,
      head_sha: 'x',
      protected: false,
      ahead: 0,
      behind: 0,
      environment_id: null,
      last_commit_at: null,
      status: 'clean',
    });
    const seen = stubDashboard({
      [`GET /repositories/${repositoryId}`]: () => ({
        status: 200,
        body: {
          id: repositoryId,
          name: 'orbisco',
          full_name: 'brindlecove/orbisco',
          default_branch: 'main',
        },
      }),
      [`GET /repositories/${repositoryId}/branches`]: () =>
        pageOf([branch('main'), branch('develop')]),
      [`POST /repositories/${repositoryId}/branches`]: () => ({
        status: 201,
        body: branch('feature/x'),
      }),
    });
    renderScreen(<DashboardPage />);
    // The button is replaced once the branches arrive and it can act.
    await waitFor(() => expect(screen.getByRole('button', { name: 'New branch' })).toBeEnabled());
    await user.click(screen.getByRole('button', { name: 'New branch' }));
    const dialog = await screen.findByRole('dialog', { name: 'New branch' });
    const name = within(dialog).getByRole('textbox', { name: 'Branch name' });
    const create = within(dialog).getByRole('button', { name: 'Create branch' });
    await user.type(name, 'main');
    expect(within(dialog).getByText('That branch already exists.')).toBeInTheDocument();
    expect(create).toBeDisabled();
    await user.clear(name);
    await user.type(name, '  feature/x  ');
    expect(create).toBeEnabled();
    await user.click(create);
    expect(await screen.findByText('Branch feature/x created — From develop')).toBeInTheDocument();
    expect(seen.find((request) => request.method === 'POST')?.body).toEqual({
      name: 'feature/x',
      from: 'develop',
    });
    expect(workspaceStore.getState().branch).toBe('feature/x');
  });
});
