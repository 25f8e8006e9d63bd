import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import type { ComponentType } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { PullRequest } from '@vantor/contract';
import { apiFailure, stubApi } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { pullRequest as makePullRequest } from '../../../test/pull-request-fixtures';
import { renderScreen } from '../../../test/render-with-toasts';
import { ChecksTab } from './checks/checks-tab';
import { CommitsTab } from './commits/commits-tab';
import { DeploymentsTab } from './deployments/deployments-tab';

const item = makePullRequest({ source_branch: 'feat/retry' });
const base = `/pull-requests/${item.id}`;

const tabs: {
  name: string;
  Tab: ComponentType<{ pullRequest: PullRequest }>;
  path: string;
  failure: string;
  empty: [string, string];
}[] = [
  {
    name: 'Checks',
    Tab: ChecksTab,
    path: `${base}/checks`,
    failure: 'Checks could not be loaded',
    empty: ['No checks have run', 'Nothing is configured to run against feat/retry yet.'],
  },
  {
    name: 'Commits',
    Tab: CommitsTab,
    path: `${base}/commits`,
    failure: 'Commits could not be loaded',
    empty: [
      'No commits yet',
      'Nothing has been pushed to feat/retry since this pull request was opened.',
    ],
  },
  {
    name: 'Deployments',
    Tab: DeploymentsTab,
    path: `${base}/deployments`,
    failure: 'Deployments could not be loaded',
    empty: ['Nothing has shipped from this branch', 'No environment has deployed feat/retry yet.'],
  },
];

describe.each(tabs)('the $name tab', ({ Tab, path, failure, empty }) => {
  beforeEach(installDomStandIns);
  afterEach(() => vi.unstubAllGlobals());

  it('shows the failure with its message, and Retry asks again into the empty state', async () => {
    const user = userEvent.setup();
    let fail = true;
    const seen = stubApi({
      [`GET ${path}`]: () =>
        fail
          ? apiFailure(503, 'UNAVAILABLE', 'The CI service is down.')
          : { status: 200, body: [] },
      'GET /environments': () => ({
        status: 200,
        body: { items: [], total: 0, page: 1, has_more: false },
      }),
    });
    renderScreen(<Tab pullRequest={item} />);

    expect(screen.getByRole('status')).toHaveAttribute('aria-busy', 'true');
    const alert = await screen.findByRole('alert');
    expect(alert).toHaveTextContent(failure);
    expect(alert).toHaveTextContent('The CI service is down.');

    fail = false;
    await user.click(within(alert).getByRole('button', { name: 'Retry' }));
    expect(await screen.findByText(empty[0])).toBeInTheDocument();
    expect(screen.getByText(empty[1])).toBeInTheDocument();
    await waitFor(() => expect(seen.filter((request) => request.path === path)).toHaveLength(2));
  });
});
