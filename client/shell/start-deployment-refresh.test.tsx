import { screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { queryKeys, rerunRequest } from '../core/query';
import { apiFailure, stubApi, type StubAnswer } from '../test/api-stub';
import { deployment, fixedIds } from '../test/deployment-fixtures';
import { environment } from '../test/environment-fixtures';
import { createTestQueryClient } from '../test/render-with-providers';
import { renderScreen } from '../test/render-with-toasts';
import { useRedeployRun } from '../screens/delivery/deployment/api/use-deployment-actions';
import { useEnvironmentActions } from '../screens/delivery/environments/use-environment-actions';
import { useQuickDeploy } from '../screens/review/dashboard/api/use-dashboard-mutations';
import { useRedeployFromPullRequest } from '../screens/review/pull-request-detail/api/use-redeploy';
import { usePaletteActions } from './palette/use-palette-actions';

// The shell is the one layer that sees every screen that starts a deployment, so the check that
// they all refresh alike lives here.

const shown = deployment({ environment_id: fixedIds.environment, branch: 'release/7' });
const target = environment({ id: fixedIds.environment, branch: 'release/7' });

/** Each place a deployment starts from, as a hook that hands back "start it". */
const callers: readonly [string, () => () => unknown][] = [
  [
    'the deployment screen',
    function useStart() {
      const redeploy = useRedeployRun(() => {});
      return () => redeploy.mutate(rerunRequest(shown));
    },
  ],
  [
    'the pull request deployments',
    function useStart() {
      const redeploy = useRedeployFromPullRequest();
      return () => redeploy.mutate(rerunRequest(shown));
    },
  ],
  [
    'the environments screen',
    function useStart() {
      const actions = useEnvironmentActions();
      return () => actions.startDeploy(target);
    },
  ],
  [
    'the dashboard',
    function useStart() {
      const quick = useQuickDeploy(() => {});
      return () => quick.deploy(target, target.branch);
    },
  ],
  [
    'the palette',
    function useStart() {
      const actions = usePaletteActions({
        repository: null,
        branch: null,
        workingCopyPath: null,
        close: () => {},
      });
      return () => actions.deploy(target);
    },
  ],
];

const outcomes: readonly [string, StubAnswer][] = [
  ['is started', { status: 201, body: deployment({ id: 'run-new' }) }],
  ['is refused', apiFailure(409, 'CONFLICT', 'A deployment is already running.')],
];

const refreshed = [
  queryKeys.deployments.list({ page: 1 }),
  queryKeys.deployments.detail(shown.id),
  queryKeys.environments.list({ project_id: fixedIds.project }),
  queryKeys.deploymentTargets.list({}),
  queryKeys.activities.list({}),
  queryKeys.pullRequests.deployments('pr-1'),
  queryKeys.pullRequests.deployments('pr-2'),
];
const leftAlone = [
  queryKeys.pullRequests.list({}),
  queryKeys.pullRequests.detail('pr-1'),
  queryKeys.projects.detail(fixedIds.project),
];

function Start({ useStart }: { useStart: () => () => unknown }) {
  const start = useStart();
  return <button onClick={() => void start()}>Start</button>;
}

afterEach(() => vi.unstubAllGlobals());

describe('starting a deployment', () => {
  it.each(
    callers.flatMap(([caller, useStart]) =>
      outcomes.map(([outcome, answer]) => ({ caller, useStart, outcome, answer })),
    ),
  )('from $caller refreshes the same data when the run $outcome', async ({ useStart, answer }) => {
    const requests = stubApi({
      [`POST /environments/${fixedIds.environment}/deploy`]: () => answer,
    });
    const queryClient = createTestQueryClient();
    for (const queryKey of [...refreshed, ...leftAlone]) queryClient.setQueryData(queryKey, {});
    const invalidated = () =>
      [...refreshed, ...leftAlone].filter(
        (queryKey) => queryClient.getQueryState(queryKey)?.isInvalidated,
      );
    renderScreen(<Start useStart={useStart} />, { queryClient });

    await userEvent.setup().click(screen.getByRole('button', { name: 'Start' }));

    await waitFor(() => expect(invalidated()).toEqual(refreshed));
    const posts = requests.filter((request) => request.method === 'POST');
    expect(posts.map((request) => (request.body as { branch: string }).branch)).toEqual([
      'release/7',
    ]);
  });
});
