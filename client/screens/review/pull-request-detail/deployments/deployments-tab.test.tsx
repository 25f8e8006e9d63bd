import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { stubApi } from '../../../../test/api-stub';
import { installDomStandIns } from '../../../../test/dom-stand-ins';
import { deployment } from '../../../../test/deployment-fixtures';
import { pullRequest as makePullRequest } from '../../../../test/pull-request-fixtures';
import { renderScreen } from '../../../../test/render-with-toasts';
import { DeploymentsTab } from './deployments-tab';

const item = makePullRequest({ source_branch: 'feat/retry', project_id: 'project-9' });
const preview = {
  id: 'env-preview',
  project_id: 'project-9',
  name: 'preview-42',
  status: 'active',
};
const shipped = deployment({
  environment_id: 'env-preview',
  environment_name: 'preview-42',
  branch: 'feat/retry',
  commit_sha: 'c0ffee1234567890c0ffee1234567890c0ffee12',
  short_sha: 'c0ffee1',
  status: 'active',
});
const orphan = deployment({
  environment_id: 'env-deleted',
  environment_name: 'perf-lab',
  branch: 'feat/retry',
  commit_sha: 'beef00d234567890beef00d234567890beef00d2',
  short_sha: 'beef00d',
  status: 'failed',
});

const toasts = () => screen.getByRole('list', { name: 'Toasts' });

describe('DeploymentsTab redeploy', () => {
  beforeEach(installDomStandIns);
  afterEach(() => vi.unstubAllGlobals());

  it('ships the run again to its environment and explains the run it cannot', async () => {
    const user = userEvent.setup();
    const seen = stubApi({
      [`GET /pull-requests/${item.id}/deployments`]: () => ({
        status: 200,
        body: [shipped, orphan],
      }),
      'GET /environments': () => ({
        status: 200,
        body: { items: [preview], total: 1, page: 1, has_more: false },
      }),
      'POST /environments/env-preview/deploy': () => ({ status: 201, body: shipped }),
    });
    renderScreen(<DeploymentsTab pullRequest={item} />);

    expect(await screen.findByRole('heading', { name: '2 deployments' })).toBeInTheDocument();
    const refused = await screen.findByRole('button', { name: 'Redeploy beef00d to perf-lab' });
    await waitFor(() => expect(refused).toBeDisabled());
    expect(refused.parentElement).toHaveAccessibleName(
      'The environment this run targeted is no longer available.',
    );

    await user.click(screen.getByRole('button', { name: 'Redeploy c0ffee1 to preview-42' }));
    const toast = await within(toasts()).findByText(/^Deploying to preview-42/);
    expect(toast).toHaveTextContent('Deploying to preview-42 — feat/retry · c0ffee1');
    expect(toast).toHaveAttribute('data-tone', 'success');
    expect(seen.find((request) => request.method === 'POST')?.body).toEqual({
      branch: 'feat/retry',
      commit_sha: shipped.commit_sha,
    });
    expect(seen.find((request) => request.path.startsWith('/environments?'))?.path).toBe(
      '/environments?project_id=project-9&per_page=100',
    );
  });
});
