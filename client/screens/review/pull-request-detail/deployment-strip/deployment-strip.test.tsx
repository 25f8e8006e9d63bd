import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Deployment } from '@vantor/contract';
import { stubApi } from '../../../../test/api-stub';
import { installDomStandIns } from '../../../../test/dom-stand-ins';
import { deployment } from '../../../../test/deployment-fixtures';
import { pullRequest as makePullRequest } from '../../../../test/pull-request-fixtures';
import { renderScreen } from '../../../../test/render-with-toasts';
import { DeploymentStrip } from './deployment-strip';

const item = makePullRequest({ source_branch: 'feat/retry', project_id: 'project-9' });

const run = (branch: string, environment_name: string, created_at: string) =>
  deployment({ branch, environment_name, created_at, started_at: null });

function serve(own: Deployment[], project: Deployment[]) {
  return stubApi({
    [`GET /pull-requests/${item.id}/deployments`]: () => ({ status: 200, body: own }),
    'GET /deployments': () => ({
      status: 200,
      body: { items: project, total: project.length, page: 1, has_more: false },
    }),
  });
}

describe('DeploymentStrip', () => {
  beforeEach(installDomStandIns);
  afterEach(() => vi.unstubAllGlobals());

  it('lists the pull request runs first and follows the run the user picks', async () => {
    const user = userEvent.setup();
    const own = run('feat/retry', 'preview-42', '2025-03-01T09:00:00Z');
    const newer = run('main', 'Staging', '2025-03-01T12:00:00Z');
    const seen = serve([own], [newer, own]);
    renderScreen(
      <DeploymentStrip pullRequest={item} collapsed={false} onViewDeployments={() => {}} />,
    );

    const list = await screen.findByRole('listbox', { name: 'Deployments' });
    const options = within(list).getAllByRole('option');
    expect(options.map((option) => option.dataset.deploymentId)).toEqual([own.id, newer.id]);
    // Nothing picked yet: the run created last.
    expect(options[1]).toHaveAttribute('aria-selected', 'true');

    await user.click(options[0] as HTMLElement);
    expect(options[0]).toHaveAttribute('aria-selected', 'true');
    expect(options[1]).toHaveAttribute('aria-selected', 'false');
    expect(seen.find((request) => request.path.startsWith('/deployments?'))?.path).toBe(
      '/deployments?project_id=project-9&per_page=100',
    );
  });

  it('folds into a bar that names the latest run and leads to the Deployments tab', async () => {
    const user = userEvent.setup();
    const onViewDeployments = vi.fn();
    serve(
      [run('feat/retry', 'preview-42', '2025-03-01T09:00:00Z')],
      [run('main', 'qa', '2025-03-01T12:00:00Z')],
    );
    renderScreen(
      <DeploymentStrip pullRequest={item} collapsed onViewDeployments={onViewDeployments} />,
    );

    const bar = screen.getByRole('region', { name: 'Deployments' });
    expect(await within(bar).findByText('qa (Development)')).toBeInTheDocument();
    expect(within(bar).getByText('2')).toBeInTheDocument();
    await user.click(within(bar).getByRole('button', { name: 'View deployments' }));
    expect(onViewDeployments).toHaveBeenCalledOnce();
  });

  it('says so when nothing has shipped', async () => {
    serve([], []);
    renderScreen(<DeploymentStrip pullRequest={item} collapsed onViewDeployments={() => {}} />);
    expect(
      await screen.findByText('This pull request has not shipped to an environment yet.'),
    ).toBeInTheDocument();
  });
});
