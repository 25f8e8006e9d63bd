import { act, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { queryKeys } from '../../../core/query';
import type { Deployment } from '@vantor/contract';
import { realtimeClient } from '../../../core/realtime';
import { apiFailure, stubApi, type StubHandler } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { FakeWebSocket } from '../../../test/fake-web-socket';
import { renderWithProviders } from '../../../test/render-with-providers';
import { deployment, pageOf } from '../../../test/deployment-fixtures';
import { LocationProbe } from '../../../test/location-probe';
import { stubWideWindow } from '../../../test/wide-window';
import { DeploymentsPage } from './deployments-page';

const MINUTE = 60_000;
const ago = (minutes: number) => new Date(Date.now() - minutes * MINUTE).toISOString();

function stub(deployments: StubHandler) {
  return stubApi({
    'GET /deployments': deployments,
    'GET /projects': () => pageOf([]),
    'GET /environments': () => pageOf([]),
  });
}

const listRequests = (seen: ReturnType<typeof stubApi>) =>
  seen.filter((request) => request.path.startsWith('/deployments?')).map((request) => request.path);

const address = () => screen.getByRole('status', { name: 'Address' }).textContent;

function renderPage(path = '/deployments') {
  return renderWithProviders(
    <>
      <DeploymentsPage />
      <LocationProbe />
    </>,
    { initialPath: path },
  );
}

describe('DeploymentsPage', () => {
  beforeEach(() => {
    installDomStandIns();
    vi.spyOn(Element.prototype, 'clientHeight', 'get').mockReturnValue(800);
    vi.spyOn(Element.prototype, 'clientWidth', 'get').mockReturnValue(600);
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
  });

  it('lists the runs of the window by day and figures them', async () => {
    stub(() =>
      pageOf([
        deployment({ branch: 'main', status: 'active', started_at: ago(5), duration_ms: 20_000 }),
        deployment({ branch: 'hotfix', status: 'failed', started_at: ago(9), duration_ms: 40_000 }),
        deployment({ branch: 'old', status: 'active', started_at: ago(10 * 24 * 60) }),
      ]),
    );
    renderPage();

    const list = await screen.findByRole('listbox', { name: 'Deployments' });
    expect(
      within(list)
        .getAllByRole('option')
        .map((option) => option.textContent),
    ).toEqual([expect.stringContaining('main'), expect.stringContaining('hotfix')]);
    expect(within(list).getByText('2 deploys')).toBeInTheDocument();
    expect(screen.getByText('2 runs in the selected window')).toBeInTheDocument();
    const summary = screen.getByRole('region', { name: 'Deployment summary' });
    expect(summary).toHaveTextContent('Success rate50%across 2 finished runs');
    expect(summary).toHaveTextContent('Average duration30s');
    expect(summary).toHaveTextContent('Deploys today2');
  });

  it('asks the server for the typed search, trimmed, and keeps the filters out of the address', async () => {
    const user = userEvent.setup();
    const seen = stub(() => pageOf([]));
    renderPage();
    await screen.findByText('No deployments match these filters');
    await user.type(screen.getByRole('textbox', { name: 'Search deployments' }), ' fix ');
    await user.click(screen.getByRole('radio', { name: '24h' }));
    await waitFor(() => expect(listRequests(seen).at(-1)).toBe('/deployments?q=fix&per_page=100'));
    expect(screen.getByRole('radio', { name: '24h' })).toHaveAttribute('aria-checked', 'true');
    expect(address()).toBe('/deployments');
  });

  it('resets every filter from the empty state', async () => {
    const user = userEvent.setup();
    const seen = stub(() => pageOf([]));
    renderPage();
    await user.type(await screen.findByRole('textbox', { name: 'Search deployments' }), 'hotfix');
    await user.click(screen.getByRole('radio', { name: '24h' }));
    await waitFor(() =>
      expect(listRequests(seen).at(-1)).toBe('/deployments?q=hotfix&per_page=100'),
    );
    expect(screen.getByRole('button', { name: 'Clear' })).toBeInTheDocument();
    await user.click(await screen.findByRole('button', { name: 'Reset filters' }));
    expect(screen.queryByRole('button', { name: 'Clear' })).not.toBeInTheDocument();
    expect(screen.getByRole('textbox', { name: 'Search deployments' })).toHaveValue('');
    expect(screen.getByRole('radio', { name: '7 days' })).toHaveAttribute('aria-checked', 'true');
    await waitFor(() => expect(listRequests(seen).at(-1)).toBe('/deployments?per_page=100'));
  });

  it('shows a failed load in place, figures of nothing, and retries', async () => {
    const user = userEvent.setup();
    let fail = true;
    stub(() =>
      fail
        ? apiFailure(503, 'SERVICE_UNAVAILABLE', 'The platform is resting')
        : pageOf([deployment({ started_at: ago(1) })]),
    );
    renderPage();

    const failure = await screen.findByRole('alert');
    expect(failure).toHaveTextContent('Deployments could not be loaded');
    expect(failure).toHaveTextContent('The platform is resting');
    expect(failure).toHaveTextContent('request req-503');
    const summary = screen.getByRole('region', { name: 'Deployment summary' });
    expect(summary).toHaveTextContent('Success rate—Nothing has finished in this window');
    expect(screen.getByRole('textbox', { name: 'Search deployments' })).toBeEnabled();

    fail = false;
    await user.click(within(failure).getByRole('button', { name: 'Retry' }));
    expect(await screen.findByRole('option')).toBeInTheDocument();
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
  });

  it('moves the focus from run to run with the arrows, past the day headers', async () => {
    const user = userEvent.setup();
    const later = deployment({ branch: 'two-days-ago', started_at: ago(2 * 24 * 60) });
    stub(() => pageOf([deployment({ branch: 'today', started_at: ago(5) }), later]));
    renderPage();
    const [first, second] = await screen.findAllByRole('option');
    expect(first).toHaveAttribute('aria-selected', 'true');
    first?.focus();
    await user.keyboard('{ArrowDown}');
    await waitFor(() => expect(second).toHaveFocus());
    await user.keyboard('{ArrowDown}');
    await user.keyboard('{Home}');
    await waitFor(() => expect(first).toHaveFocus());
    // Moving the focus chooses nothing; Enter does.
    expect(address()).toBe('/deployments');
    await user.keyboard('{ArrowDown}');
    await waitFor(() => expect(second).toHaveFocus());
    await user.keyboard('{Enter}');
    expect(address()).toBe(`/deployments/${later.id}`);
  });

  it('opens a run on its own page from a narrow window', async () => {
    const user = userEvent.setup();
    const run = deployment({ started_at: ago(1) });
    stub(() => pageOf([run]));
    renderPage();
    await user.click(await screen.findByRole('option'));
    expect(address()).toBe(`/deployments/${run.id}`);
    expect(screen.queryByRole('region', { name: 'Selected deployment' })).not.toBeInTheDocument();
  });

  describe('on a wide window', () => {
    beforeEach(() => {
      stubWideWindow();
      FakeWebSocket.reset();
      vi.stubGlobal('WebSocket', FakeWebSocket);
      realtimeClient.start();
      FakeWebSocket.latest().open();
    });
    afterEach(() => realtimeClient.stop());

    const selectedBranch = () =>
      within(screen.getByRole('region', { name: 'Selected deployment' })).getByRole('heading', {
        level: 2,
      }).textContent;

    it('shows a run as it starts, until the user picks one', async () => {
      const user = userEvent.setup();
      const first = deployment({ branch: 'first', started_at: ago(3) });
      const second = deployment({ branch: 'second', started_at: ago(2) });
      const started = deployment({ branch: 'started', status: 'queued', started_at: ago(0) });
      let runs: Deployment[] = [first, second];
      stub(() => pageOf(runs));
      const { queryClient } = renderPage();

      // With no choice made, the first run of the answer is shown.
      await waitFor(() => expect(selectedBranch()).toBe('first'));

      const announce = async (run: Deployment) => {
        runs = [run, ...runs];
        act(() =>
          FakeWebSocket.latest().receive(
            JSON.stringify({ event: 'deployment.started', payload: run, ts: run.created_at }),
          ),
        );
        // The session's own event handling refreshes the lists.
        await act(() => queryClient.invalidateQueries({ queryKey: queryKeys.deployments.all }));
      };
      await announce(started);
      await waitFor(() => expect(selectedBranch()).toBe('started'));

      await user.click(screen.getByRole('option', { name: /second/ }));
      expect(selectedBranch()).toBe('second');
      await announce(deployment({ branch: 'later', status: 'queued', started_at: ago(0) }));
      await screen.findByRole('option', { name: /later/ });
      expect(selectedBranch()).toBe('second');
      expect(address()).toBe('/deployments');
    });
  });
});
