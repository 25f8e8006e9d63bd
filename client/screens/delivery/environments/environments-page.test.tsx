import { act, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { type Environment, topicOf } from '@vantor/contract';
import { realtimeClient } from '../../../core/realtime';
import { authStore } from '../../../core/session';
import { workspaceStore } from '../../../core/workspace';
import { apiFailure, stubApi, type StubHandler } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { FakeWebSocket } from '../../../test/fake-web-socket';
import { sampleEvents } from '../../../test/realtime-fixtures';
import { renderScreen } from '../../../test/render-with-toasts';
import { deployment, fixedIds, pageOf } from '../../../test/deployment-fixtures';
import { deploymentTarget, environment } from '../../../test/environment-fixtures';
import { EnvironmentsPage } from './environments-page';

const toasts = () => screen.getByLabelText('Toasts');

const preview = environment({
  id: '6f1d2c1e-0000-4000-8000-0000000000e1',
  name: 'pr-142',
  slug: 'pr-142',
  kind: 'preview',
  url: 'https://pr-142.preview.example',
});
const production = environment({
  id: '6f1d2c1e-0000-4000-8000-0000000000e2',
  name: 'Production',
  slug: 'production',
  kind: 'production',
  protected: true,
});

/** The screen's API for one project, with any route replaced. */
function stubProject(
  environments: readonly Environment[],
  routes: Record<string, StubHandler> = {},
) {
  return stubApi({
    'GET /environments': () => pageOf(environments),
    [`GET /projects/${fixedIds.project}`]: () => ({
      status: 200,
      body: { id: fixedIds.project, name: 'Orbisco', slug: 'orbisco' },
    }),
    'GET /deployment-targets': () => pageOf([deploymentTarget({ name: 'prod-k8s' })]),
    'GET /deployments': () => pageOf([]),
    'GET /repositories': () => pageOf([]),
    ...routes,
  });
}

const asked = (seen: { method: string; path: string }[], path: string) =>
  seen.filter((request) => request.method === 'GET' && request.path.startsWith(path)).length;

describe('EnvironmentsPage', () => {
  beforeEach(() => {
    installDomStandIns();
    authStore.setState({ isAuthenticated: true, status: 'authenticated' });
    workspaceStore.setState({ status: 'ready', projectId: fixedIds.project });
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
    authStore.setState({ isAuthenticated: false, status: 'idle' } as never);
    workspaceStore.setState({ projectId: null });
  });

  it('asks for a project when none is selected', () => {
    stubProject([]);
    workspaceStore.setState({ projectId: null });
    renderScreen(<EnvironmentsPage />);
    expect(screen.getByText('No project selected')).toBeInTheDocument();
    expect(screen.getByRole('link', { name: 'Choose a project' })).toHaveAttribute(
      'href',
      '/projects',
    );
    expect(screen.queryByRole('heading', { name: 'Environments' })).toBeNull();
  });

  it('shows a failed list with a retry that asks for environments, targets and runs again', async () => {
    const user = userEvent.setup();
    let fail = true;
    const seen = stubProject([], {
      'GET /environments': () =>
        fail ? apiFailure(500, 'INTERNAL_ERROR', 'The database is away.') : pageOf([production]),
    });
    renderScreen(<EnvironmentsPage />);
    const alert = await screen.findByRole('alert');
    expect(alert).toHaveTextContent('Environments could not be loaded');
    expect(alert).toHaveTextContent('The database is away.');
    // The targets still load on their own.
    expect(await screen.findByText('prod-k8s')).toBeInTheDocument();

    const before = [
      asked(seen, '/environments'),
      asked(seen, '/deployment-targets'),
      asked(seen, '/deployments'),
    ];
    fail = false;
    await user.click(within(alert).getByRole('button', { name: 'Retry' }));
    expect(await screen.findByRole('article', { name: 'Production' })).toBeInTheDocument();
    expect([
      asked(seen, '/environments'),
      asked(seen, '/deployment-targets'),
      asked(seen, '/deployments'),
    ]).toEqual(before.map((count) => count + 1));
  });

  it('replaces only the targets area when the targets fail', async () => {
    stubProject([production], {
      'GET /deployment-targets': () => apiFailure(503, 'UNAVAILABLE', 'Targets are resting.'),
    });
    renderScreen(<EnvironmentsPage />);
    const alert = await screen.findByRole('alert');
    expect(alert).toHaveTextContent('Deployment targets could not be loaded');
    expect(screen.queryByText('Environments could not be loaded')).toBeNull();
  });

  it('offers to clear a filter that matches nothing', async () => {
    const user = userEvent.setup();
    stubProject([production, preview]);
    renderScreen(<EnvironmentsPage />);
    await screen.findByRole('article', { name: 'Production' });
    expect(
      await screen.findByText(
        '2 environments · 2 active · 1 deployment target · 2 on auto-deploy · in Orbisco',
      ),
    ).toBeInTheDocument();
    await user.type(screen.getByRole('textbox', { name: 'Filter environments' }), ' zzz ');
    expect(screen.getByText('Nothing in this project matches "zzz".')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Clear filter' }));
    expect(screen.getByRole('article', { name: 'pr-142' })).toBeInTheDocument();
  });

  it('destroys a preview environment only once its slug is typed, keeping the dialog on failure', async () => {
    const user = userEvent.setup();
    let refuse = true;
    stubProject([preview, production], {
      [`DELETE /environments/${preview.id}`]: () =>
        refuse
          ? apiFailure(409, 'CONFLICT', 'A deployment to pr-142 is running.')
          : { status: 200, body: { ...preview, status: 'destroyed' } },
    });
    renderScreen(<EnvironmentsPage />);
    const card = await screen.findByRole('article', { name: 'pr-142' });
    // Production is neither a preview nor unprotected: it offers no destroy at all.
    expect(
      within(screen.getByRole('article', { name: 'Production' })).queryByRole('button', {
        name: 'Destroy',
      }),
    ).toBeNull();
    await user.click(within(card).getByRole('button', { name: 'Destroy' }));

    const dialog = screen.getByRole('dialog', { name: 'Destroy pr-142?' });
    // Looked up each time: the disabled button is wrapped to carry its reason.
    const confirm = () => within(dialog).getByRole('button', { name: 'Destroy environment' });
    const input = within(dialog).getByRole('textbox', { name: /Type pr-142 to confirm/ });
    await user.type(input, 'pr-14');
    expect(confirm()).toBeDisabled();
    await user.type(input, '2  ');
    expect(confirm()).toBeEnabled();
    await user.click(confirm());
    expect(await within(dialog).findByRole('alert')).toHaveTextContent(
      'A deployment to pr-142 is running.',
    );

    refuse = false;
    await user.type(input, '{Enter}');
    expect(
      await within(toasts()).findByText(
        'pr-142 destroyed — Its route has been released and the container stopped.',
      ),
    ).toBeInTheDocument();
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
  });

  it('reports deploys and rollbacks by toast, each card busy on its own', async () => {
    const user = userEvent.setup();
    const last = deployment({
      environment_id: production.id,
      status: 'active',
      previous_commit_sha: 'beefcafe00112233',
    });
    let answerDeploy: (value: unknown) => void = () => undefined;
    stubProject([production, preview], {
      'GET /deployments': () => pageOf([last]),
      [`POST /environments/${production.id}/deploy`]: () =>
        new Promise((resolve) => {
          answerDeploy = resolve;
        }) as never,
      [`POST /deployments/${last.id}/rollback`]: () =>
        apiFailure(403, 'FORBIDDEN', 'Rolling back needs an admin.'),
    });
    renderScreen(<EnvironmentsPage />);
    const card = await screen.findByRole('article', { name: 'Production' });
    const other = screen.getByRole('article', { name: 'pr-142' });
    expect(within(other).getByRole('button', { name: 'Rollback' })).toBeDisabled();

    await user.click(within(card).getByRole('button', { name: 'Deploy' }));
    await waitFor(() =>
      expect(within(card).getByRole('button', { name: 'Deploy' })).toBeDisabled(),
    );
    expect(within(other).getByRole('button', { name: 'Deploy' })).toBeEnabled();

    await user.click(within(card).getByRole('button', { name: 'Rollback' }));
    expect(
      await within(toasts()).findByText('Rollback failed — Rolling back needs an admin.'),
    ).toBeInTheDocument();

    const run = deployment({
      environment_id: production.id,
      status: 'queued',
      short_sha: 'c0ffee1',
      commit_message: 'Ship it',
    });
    act(() => answerDeploy({ status: 201, body: run }));
    expect(
      await within(toasts()).findByText('Deploying Production — main @ c0ffee1 — Ship it'),
    ).toBeInTheDocument();
  });

  it.each([
    [true, 'Auto-deploy enabled for pr-142 — Every push to main now triggers a deployment.'],
    [false, 'Auto-deploy disabled for pr-142 — Deployments now have to be triggered by hand.'],
  ])('asks the API to switch auto-deploy to %s and says so', async (on, message) => {
    const user = userEvent.setup();
    const shown = { ...preview, auto_deploy: !on };
    const seen = stubProject([shown], {
      [`PATCH /environments/${preview.id}`]: () => ({
        status: 200,
        body: { ...shown, auto_deploy: on },
      }),
    });
    renderScreen(<EnvironmentsPage />);
    await user.click(await screen.findByRole('switch', { name: 'Auto-deploy for pr-142' }));
    expect(await within(toasts()).findByText(message)).toBeInTheDocument();
    expect(seen.find((request) => request.method === 'PATCH')?.body).toEqual({ auto_deploy: on });
  });

  it('says so when auto-deploy cannot be changed, leaving the switch as it was', async () => {
    const user = userEvent.setup();
    stubProject([preview], {
      [`PATCH /environments/${preview.id}`]: () =>
        apiFailure(403, 'FORBIDDEN', 'Maintainers only.'),
    });
    renderScreen(<EnvironmentsPage />);
    const toggle = await screen.findByRole('switch', { name: 'Auto-deploy for pr-142' });
    await user.click(toggle);
    expect(
      await within(toasts()).findByText('Auto-deploy could not be changed — Maintainers only.'),
    ).toBeInTheDocument();
    expect(toggle).toBeChecked();
  });

  it('draws only the cards in view once a section holds more than 24', async () => {
    vi.spyOn(Element.prototype, 'clientHeight', 'get').mockReturnValue(600);
    vi.spyOn(Element.prototype, 'clientWidth', 'get').mockReturnValue(900);
    const many = Array.from({ length: 25 }, (_, index) =>
      environment({
        id: `6f1d2c1e-0000-4000-8000-${String(index).padStart(12, '0')}`,
        name: `pr-${index}`,
        slug: `pr-${index}`,
        kind: 'preview',
      }),
    );
    stubProject([...many, production]);
    renderScreen(<EnvironmentsPage />);
    const section = await screen.findByRole('region', { name: 'Preview' });
    expect(section).toHaveTextContent('25');
    const drawn = within(section).getAllByRole('article').length;
    expect(drawn).toBeGreaterThan(0);
    expect(drawn).toBeLessThan(25);
    // A section at the limit is drawn whole.
    expect(
      within(screen.getByRole('region', { name: 'Production' })).getAllByRole('article'),
    ).toHaveLength(1);
  });

  describe('live', () => {
    beforeEach(() => {
      FakeWebSocket.reset();
      vi.stubGlobal('WebSocket', FakeWebSocket);
      realtimeClient.start();
      FakeWebSocket.latest().open();
    });
    afterEach(() => realtimeClient.stop());

    it("follows the project's topic and refreshes its lists when a deployment moves", async () => {
      const seen = stubProject([production]);
      renderScreen(<EnvironmentsPage />);
      await screen.findByRole('article', { name: 'Production' });
      await waitFor(() =>
        expect(JSON.stringify(FakeWebSocket.latest().sent)).toContain(
          topicOf('project', fixedIds.project),
        ),
      );
      const before = asked(seen, '/environments');
      const send = (event: keyof typeof sampleEvents) =>
        act(() => FakeWebSocket.latest().receive(JSON.stringify(sampleEvents[event])));

      send('deployment.progress');
      await waitFor(() => expect(asked(seen, '/environments')).toBe(before + 1));
      expect(asked(seen, '/deployment-targets')).toBe(2);
    });
  });
});
