import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Route, Routes } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Deployment } from '@vantor/contract';
import { apiFailure, stubApi, type StubAnswer } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { renderScreen } from '../../../test/render-with-toasts';
import { deployment, fixedIds, logLine, pageOf, step } from '../../../test/deployment-fixtures';
import { LocationProbe } from '../../../test/location-probe';
import { DeploymentDetailPage } from './deployment-detail-page';

// By label, so that they are found also while a dialog hides the rest from assistive technology.
const address = () => screen.getByLabelText('Address').textContent;
const toasts = () => screen.getByLabelText('Toasts');

function renderPage(run: Pick<Deployment, 'id'>) {
  return renderScreen(
    <>
      <Routes>
        <Route path="/deployments/:deploymentId" element={<DeploymentDetailPage />} />
        <Route path="*" element={null} />
      </Routes>
      <LocationProbe />
    </>,
    { initialPath: `/deployments/${run.id}` },
  );
}

/** The API of one run: the run, its log and its environment's history. */
function stubRun(run: Deployment, extra: Record<string, () => StubAnswer> = {}) {
  return stubApi({
    [`GET /deployments/${run.id}`]: () => ({ status: 200, body: run }),
    [`GET /deployments/${run.id}/logs`]: () => ({ status: 200, body: [] }),
    'GET /deployments': () => pageOf([run]),
    ...extra,
  });
}

describe('DeploymentDetailPage', () => {
  beforeEach(() => {
    installDomStandIns();
    vi.spyOn(Element.prototype, 'clientHeight', 'get').mockReturnValue(400);
    vi.spyOn(Element.prototype, 'clientWidth', 'get').mockReturnValue(900);
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
  });

  it('deploys the commit of the run again and moves to the new run', async () => {
    const user = userEvent.setup();
    const run = deployment({ branch: 'release/7', commit_sha: 'c0ffee'.padEnd(40, '0') });
    const next = deployment({
      branch: 'release/7',
      environment_name: 'prod-eu',
      status: 'queued',
      duration_ms: null,
      finished_at: null,
    });
    const seen = stubRun(run, {
      [`POST /environments/${fixedIds.environment}/deploy`]: () => ({ status: 201, body: next }),
      [`GET /deployments/${next.id}`]: () => ({ status: 200, body: next }),
      [`GET /deployments/${next.id}/logs`]: () => ({ status: 200, body: [] }),
    });
    renderPage(run);

    await user.click(await screen.findByRole('button', { name: 'Redeploy' }));
    expect(
      await within(toasts()).findByText('Deployment started — release/7 to prod-eu'),
    ).toBeInTheDocument();
    await waitFor(() => expect(address()).toBe(`/deployments/${next.id}`));
    expect(seen.find((request) => request.method === 'POST')?.body).toEqual({
      branch: 'release/7',
      commit_sha: run.commit_sha,
    });
  });

  it.each([
    [
      'a redeploy',
      'active',
      async (user: ReturnType<typeof userEvent.setup>) =>
        user.click(await screen.findByRole('button', { name: 'Redeploy' })),
      `POST /environments/${fixedIds.environment}/deploy`,
      apiFailure(409, 'CONFLICT', 'A deployment to Production is already running.'),
      'Could not start the deployment — A deployment to Production is already running.',
    ],
    [
      'a rollback',
      'failed',
      async (user: ReturnType<typeof userEvent.setup>) => {
        await user.click(await screen.findByRole('button', { name: 'Rollback' }));
        await user.click(screen.getByRole('button', { name: 'Roll back Production' }));
      },
      'POST /deployments/{id}/rollback',
      apiFailure(403, 'FORBIDDEN', 'Rolling back needs an admin.'),
      'Rollback failed — Rolling back needs an admin.',
    ],
    [
      'a cancel',
      'deploying',
      async (user: ReturnType<typeof userEvent.setup>) =>
        user.click(await screen.findByRole('button', { name: 'Cancel' })),
      'POST /deployments/{id}/cancel',
      { status: 200, body: null },
      'Could not cancel the deployment — The API answered without a deployment.',
    ],
  ] as const)(
    'says why %s failed and leaves the screen as it was',
    async (action, status, act, route, answer, toast) => {
      const user = userEvent.setup();
      const run = deployment({ status, finished_at: null });
      stubRun(run, { [route.replace('{id}', run.id)]: () => answer });
      renderPage(run);

      await act(user);
      expect(await within(toasts()).findByText(toast)).toBeInTheDocument();
      expect(within(toasts()).getAllByRole('listitem', { hidden: true })).toHaveLength(1);
      expect(address()).toBe(`/deployments/${run.id}`);
      if (action === 'a rollback') {
        expect(screen.getByRole('dialog', { name: 'Roll Production back?' })).toBeInTheDocument();
      }
    },
  );

  it.each([
    [
      'a run that is gone',
      apiFailure(404, 'NOT_FOUND', 'No such deployment'),
      'This deployment no longer exists',
    ],
    ['an answer without a run', { status: 200, body: null }, 'Deployment not found'],
  ] as const)('sends the reader back from %s', async (_, answer, title) => {
    stubApi({ 'GET /deployments/d-1': () => answer });
    renderPage({ id: 'd-1' });
    expect(await screen.findByText(title)).toBeInTheDocument();
    expect(screen.getByRole('link', { name: 'Back to deployments' })).toHaveAttribute(
      'href',
      '/deployments',
    );
  });

  it('shows a failed load with its request and loads again on Retry', async () => {
    const user = userEvent.setup();
    let fail = true;
    const run = deployment();
    stubRun(run, {
      [`GET /deployments/${run.id}`]: () =>
        fail ? apiFailure(503, 'SERVICE_UNAVAILABLE', 'Resting') : { status: 200, body: run },
    });
    renderPage(run);
    const failure = await screen.findByRole('alert');
    expect(failure).toHaveTextContent('The deployment could not be loaded');
    expect(failure).toHaveTextContent('request req-503');
    fail = false;
    await user.click(within(failure).getByRole('button', { name: 'Retry' }));
    expect(await screen.findByRole('heading', { level: 1, name: 'main' })).toBeInTheDocument();
  });

  it('opens the failed step onto its output and copies the whole image digest', async () => {
    const user = userEvent.setup();
    const digest = `sha256:${'ab'.repeat(32)}`;
    const run = deployment({
      status: 'failed',
      image_digest: digest,
      steps: [
        step({ name: 'Prepare' }),
        step({ name: 'Build image', status: 'failure', exit_code: 1 }),
      ],
    });
    stubRun(run, {
      [`GET /deployments/${run.id}/logs`]: () => ({
        status: 200,
        body: [
          logLine({ step: 'Prepare', message: 'Cache restored' }),
          logLine({ step: 'Build image', level: 'error', message: 'TS2322 in gateway-client.ts' }),
        ],
      }),
    });
    renderPage(run);

    const timeline = await screen.findByRole('list', { name: 'Step timeline' });
    expect(await within(timeline).findByText('TS2322 in gateway-client.ts')).toBeInTheDocument();
    expect(within(timeline).getByText('Failure · exit 1')).toBeInTheDocument();
    expect(within(timeline).queryByText('Cache restored')).not.toBeInTheDocument();
    await user.click(within(timeline).getByRole('button', { name: /^Prepare/ }));
    expect(within(timeline).getByText('Cache restored')).toBeInTheDocument();

    expect(digest).toHaveLength(71);
    expect(screen.getByText('sha256:abababababab…')).toBeInTheDocument();
    const writeText = vi.fn(() => Promise.resolve());
    Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText } });
    await user.click(screen.getByRole('button', { name: 'Copy image digest' }));
    expect(writeText).toHaveBeenCalledWith(digest);
  });
});
