import { act, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Deployment } from '@vantor/contract';
import { realtimeClient } from '../../../../core/realtime';
import { stubApi } from '../../../../test/api-stub';
import { installDomStandIns } from '../../../../test/dom-stand-ins';
import { FakeWebSocket } from '../../../../test/fake-web-socket';
import { renderWithProviders } from '../../../../test/render-with-providers';
import { renderScreen } from '../../../../test/render-with-toasts';
import {
  checkRun,
  deployment,
  fixedIds,
  logLine,
  pageOf,
} from '../../../../test/deployment-fixtures';
import { DeploymentInspector } from './deployment-inspector';

const pullRequest = (id: string, number: number, repository_id: string = fixedIds.repository) => ({
  id,
  number,
  repository_id,
});

describe('DeploymentInspector', () => {
  beforeEach(() => {
    installDomStandIns();
    vi.spyOn(Element.prototype, 'clientHeight', 'get').mockReturnValue(320);
    vi.spyOn(Element.prototype, 'clientWidth', 'get').mockReturnValue(500);
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
  });

  it('keeps the chosen tab for another run and forgets the lines streamed for the first', async () => {
    FakeWebSocket.reset();
    vi.stubGlobal('WebSocket', FakeWebSocket);
    realtimeClient.start();
    const socket = FakeWebSocket.latest();
    socket.open();
    const user = userEvent.setup();
    const running = deployment({ status: 'deploying', duration_ms: null, finished_at: null });
    const other = deployment({ status: 'deploying', duration_ms: null, finished_at: null });
    stubApi({
      [`GET /deployments/${running.id}/logs`]: () => ({
        status: 200,
        body: [logLine({ deployment_id: running.id, message: 'Fetched line' })],
      }),
      [`GET /deployments/${other.id}/logs`]: () => ({ status: 200, body: [] }),
    });
    const stream = (run: Deployment, message: string) =>
      act(() =>
        socket.receive(
          JSON.stringify({
            event: 'deployment.log',
            payload: logLine({ deployment_id: run.id, message }),
            ts: '2025-03-04T12:00:00Z',
          }),
        ),
      );

    // Rendered with the providers as a wrapper, so that a new run keeps the inspector mounted.
    const view = renderWithProviders(<DeploymentInspector deployment={running} />);
    await user.click(screen.getByRole('tab', { name: 'Logs' }));
    const log = await screen.findByRole('log', { name: 'Deployment logs' });
    await within(log).findByText('Fetched line');
    stream(running, 'Streamed line');
    stream(other, 'Meant for another run');
    expect(await within(log).findByText('Streamed line')).toBeInTheDocument();
    expect(within(log).queryByText('Meant for another run')).not.toBeInTheDocument();
    expect(screen.getByText('2 lines shown · streaming')).toBeInTheDocument();

    view.rerender(<DeploymentInspector deployment={other} />);
    expect(screen.getByRole('tab', { name: 'Logs', selected: true })).toBeInTheDocument();
    expect(await screen.findByText('No log lines yet')).toBeInTheDocument();
    stream(running, 'Late line of the first run');
    expect(screen.queryByText(/Late line|Streamed line/)).not.toBeInTheDocument();
    realtimeClient.stop();
  });

  it.each([
    [
      'no pull request for a run outside one',
      { pull_request_number: null },
      [],
      ['No pull request'],
      false,
    ],
    [
      'no checks when the pull request is not among the first hundred',
      { pull_request_number: 7 },
      [pullRequest('pr-other-repo', 7, 'somewhere-else'), pullRequest('pr-8', 8)],
      ['No checks reported'],
      false,
    ],
    [
      'the checks of the pull request, with a link to it',
      { pull_request_number: 7 },
      [pullRequest('pr-7', 7)],
      ['unit tests', 'lint', 'View pull request #7'],
      true,
    ],
  ])('shows %s', async (_, overrides, pullRequests, texts, asksForChecks) => {
    const user = userEvent.setup();
    const seen = stubApi({
      'GET /pull-requests': () => pageOf(pullRequests),
      'GET /pull-requests/pr-7/checks': () => ({
        status: 200,
        body: [
          checkRun({ name: 'unit tests' }),
          checkRun({ name: 'lint', status: 'failure', details_url: null }),
        ],
      }),
    });
    renderScreen(<DeploymentInspector deployment={deployment(overrides)} />);
    expect(seen).toEqual([]);
    await user.click(screen.getByRole('tab', { name: /^Checks/ }));
    for (const text of texts) expect(await screen.findByText(text)).toBeInTheDocument();
    expect(seen.some((request) => request.path.endsWith('/checks'))).toBe(asksForChecks);
    if (asksForChecks) {
      expect(screen.getByRole('tab', { name: /^Checks\s*2$/ })).toBeInTheDocument();
      expect(screen.getByRole('img', { name: 'Failure' })).toBeInTheDocument();
      expect(screen.getByRole('link', { name: 'View pull request #7' })).toHaveAttribute(
        'href',
        '/pull-requests/pr-7',
      );
    } else {
      expect(screen.queryByRole('link')).not.toBeInTheDocument();
    }
  });

  it('asks for the pull requests of the run repository only once Checks is shown', async () => {
    const user = userEvent.setup();
    const seen = stubApi({ 'GET /pull-requests': () => pageOf([]) });
    renderScreen(<DeploymentInspector deployment={deployment({ pull_request_number: 3 })} />);
    await user.click(screen.getByRole('tab', { name: 'Artifacts' }));
    await user.click(screen.getByRole('tab', { name: /^Checks/ }));
    await screen.findByText('No checks reported');
    expect(seen.filter((request) => request.path.startsWith('/pull-requests'))).toEqual([
      expect.objectContaining({
        path: `/pull-requests?repository_id=${fixedIds.repository}&per_page=100`,
      }),
    ]);
  });

  it('lists the artifacts and says so when this environment cannot save them', async () => {
    const user = userEvent.setup();
    const run = deployment({ environment_name: 'qa', image_digest: 'sha256:feed' });
    stubApi({
      [`GET /deployments/${run.id}/logs`]: () => ({ status: 200, body: [logLine()] }),
    });
    renderScreen(<DeploymentInspector deployment={run} />);
    await user.click(screen.getByRole('tab', { name: 'Artifacts' }));
    const artifacts = await screen.findByRole('list', { name: 'Artifacts' });
    expect(within(artifacts).getAllByRole('listitem')).toHaveLength(4);
    expect(
      within(artifacts).getByText('Log bundle · 1 lines captured by the runner'),
    ).toBeInTheDocument();

    const toasts = screen.getByRole('list', { name: 'Toasts' });
    const saved: string[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (
      this: HTMLAnchorElement,
    ) {
      saved.push(this.download);
    });
    await user.click(screen.getByRole('button', { name: 'Download qa-a1b2c3d.log' }));
    expect(saved).toEqual(['qa-a1b2c3d.log']);
    await waitFor(() => expect(toasts).toHaveTextContent('Artifact saved — qa-a1b2c3d.log'));

    // A platform without in-memory files cannot save them, and says so.
    vi.stubGlobal('URL', {});
    await user.click(screen.getByRole('button', { name: 'Download qa-a1b2c3d-steps.json' }));
    await waitFor(() =>
      expect(toasts).toHaveTextContent(
        'Download not available — This environment cannot write files.',
      ),
    );
    expect(within(artifacts).getByRole('button', { name: 'Copy image digest' })).toBeEnabled();
  });

  it('shows the overview details of the run', () => {
    stubApi({});
    renderScreen(
      <DeploymentInspector
        deployment={deployment({
          environment_name: 'edge',
          url: null,
          started_at: null,
          created_at: '2025-03-04T12:00:00Z',
          duration_ms: 75_000,
        })}
      />,
    );
    const details = screen.getByRole('region', { name: 'Details' });
    expect(details).toHaveTextContent('Environmentedge (Development)');
    expect(within(details).getByRole('img', { name: 'Ada Lovelace' })).toBeInTheDocument();
    expect(details).toHaveTextContent('Duration1m 15s');
    expect(details).toHaveTextContent('StatusSuccessful');
    expect(screen.getByRole('img', { name: 'No preview available for edge' })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Open Preview' })).toBeDisabled();
  });
});
