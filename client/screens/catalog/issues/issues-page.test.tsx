import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { authStore } from '../../../core/session';
import { workspaceStore } from '../../../core/workspace';
import { apiFailure, stubApi, type StubHandler } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { renderWithProviders } from '../../../test/render-with-providers';
import { issueLocalStore } from './api/issue-local-store';
import { IssuesPage } from './issues-page';
import { comment, issue, label, pageOf, user } from './test/issue-fixtures';

function stub(routes: Record<string, StubHandler>) {
  return stubApi({
    'GET /repositories': () => pageOf([]),
    'GET /pull-requests': () => pageOf([]),
    'GET /organizations/org-1/members': () => pageOf([]),
    'GET /issues/issue-1/comments': () => ({ status: 200, body: [] }),
    'GET /issues/issue-2/comments': () => ({ status: 200, body: [] }),
    ...routes,
  });
}

const issuesRequests = (seen: ReturnType<typeof stubApi>) =>
  seen.filter((request) => request.path.startsWith('/issues?')).map((request) => request.path);

// The select menus take a few seconds each on a busy machine.
describe('IssuesPage', { timeout: 30_000 }, () => {
  beforeEach(() => {
    installDomStandIns();
    if (!('scrollIntoView' in Element.prototype)) {
      Object.assign(Element.prototype, { scrollIntoView: () => undefined });
    }
    vi.spyOn(Element.prototype, 'clientHeight', 'get').mockReturnValue(800);
    vi.spyOn(Element.prototype, 'clientWidth', 'get').mockReturnValue(600);
    localStorage.clear();
    issueLocalStore.setState({ overrides: {}, comments: {} });
    authStore.setState({ isAuthenticated: true, status: 'authenticated', user: user('me') });
    workspaceStore.setState({ status: 'ready', organizationId: 'org-1' });
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
    authStore.setState({ isAuthenticated: false, status: 'idle', user: null } as never);
    workspaceStore.setState({ organizationId: null });
  });

  it('asks for open issues first and applies the filters that belong to the client', async () => {
    const seen = stub({
      'GET /issues': () =>
        pageOf([
          issue(1, { labels: [label('bug')], title: 'Crash on save' }),
          issue(2, { labels: [label('docs')], author: user('bo'), title: 'Typo in guide' }),
        ]),
    });
    renderWithProviders(<IssuesPage />);
    expect(await screen.findByText('Crash on save')).toBeInTheDocument();
    expect(screen.getByText('2 issues shown · 2 open')).toBeInTheDocument();
    expect(issuesRequests(seen)).toEqual(['/issues?state=open&per_page=100']);
    // A closed issue created three days ago still reads from its creation.
    expect(screen.getAllByText(/^#1 opened 3 days ago by ADA$/)).not.toHaveLength(0);

    await userEvent.setup().click(screen.getByRole('button', { name: /Crash on save/ }));
    expect(screen.getByRole('region', { name: 'Issue #1' })).toBeInTheDocument();

    // Filtering the selection away hides its panel; clearing brings it back, still selected.
    await userEvent.setup().click(screen.getByRole('combobox', { name: 'Author' }));
    await userEvent.setup().click(await screen.findByRole('option', { name: 'BO' }));
    expect(screen.queryByText('Crash on save')).not.toBeInTheDocument();
    expect(screen.queryByRole('region', { name: 'Issue #1' })).not.toBeInTheDocument();
    expect(screen.getByText('1 issue shown · 2 open')).toBeInTheDocument();
    await userEvent.setup().click(screen.getByRole('button', { name: 'Clear' }));
    expect(await screen.findByRole('region', { name: 'Issue #1' })).toBeInTheDocument();
  });

  it('opens the issue a notification links to', async () => {
    stub({ 'GET /issues': () => pageOf([issue(1), issue(2, { title: 'Linked one' })]) });
    renderWithProviders(<IssuesPage />, { initialPath: '/issues?issue=issue-2' });
    const panel = await screen.findByRole('region', { name: 'Issue #2' });
    expect(within(panel).getByRole('heading', { name: /Linked one/ })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: /Linked one/, current: true })).toBeInTheDocument();
  });

  it('shows the failure with Retry, then what the retry brings', async () => {
    let fail = true;
    stub({
      'GET /issues': () => (fail ? apiFailure(500, 'INTERNAL_ERROR', 'Database away') : pageOf([])),
    });
    renderWithProviders(<IssuesPage />);
    expect(await screen.findByText('Issues could not be loaded')).toBeInTheDocument();
    expect(screen.getByText('Database away')).toBeInTheDocument();
    fail = false;
    await userEvent.setup().click(screen.getByRole('button', { name: 'Retry' }));
    expect(await screen.findByText('No issues yet')).toBeInTheDocument();
    await userEvent.setup().click(screen.getByRole('combobox', { name: 'State' }));
    await userEvent.setup().click(await screen.findByRole('option', { name: 'Any state' }));
    expect(await screen.findByText('No issues match these filters')).toBeInTheDocument();
  });

  it('lists comments kept here after the server has none, marked as not synced', async () => {
    issueLocalStore.getState().addComment(comment('issue-1-local-abc', 'issue-1', 'Kept *here*'));
    stub({
      'GET /issues': () => pageOf([issue(1, { comments_count: 0 })]),
      'GET /issues/issue-1/comments': () => apiFailure(405, 'METHOD_NOT_ALLOWED', 'No'),
    });
    renderWithProviders(<IssuesPage />);
    await userEvent.setup().click(await screen.findByRole('button', { name: /Issue 1/ }));
    const panel = screen.getByRole('region', { name: 'Issue #1' });
    const thread = within(panel).getByRole('region', { name: 'Comments' });
    expect(await within(thread).findByText('Not synced')).toBeInTheDocument();
    expect(within(thread).getByText('here').tagName).toBe('EM');
    expect(within(panel).getByText('1 comment')).toBeInTheDocument();
  });

  it('puts a failed change back, even when the list cannot be fetched again', async () => {
    let listed = 0;
    stub({
      'GET /issues': () =>
        listed++ === 0 ? pageOf([issue(1)]) : apiFailure(503, 'UNAVAILABLE', 'Busy'),
      'PATCH /issues/issue-1': () => apiFailure(409, 'CONFLICT', 'Locked by an admin'),
    });
    renderWithProviders(<IssuesPage />);
    await userEvent.setup().click(await screen.findByRole('button', { name: /Issue 1/ }));
    const panel = screen.getByRole('region', { name: 'Issue #1' });
    await userEvent.setup().click(within(panel).getByRole('button', { name: 'Close issue' }));
    await waitFor(() => expect(listed).toBeGreaterThan(1));
    expect(within(panel).getByRole('button', { name: 'Close issue' })).toBeEnabled();
    expect(within(panel).getByText('Open')).toBeInTheDocument();
    expect(issueLocalStore.getState().overrides).toEqual({});
  });
});
