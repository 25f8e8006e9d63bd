import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiError } from '../../../core/api';
import { authStore } from '../../../core/session';
import { settingsStore, type GithubConnection } from '../../../core/stores';
import { apiFailure, stubApi } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { renderScreen } from '../../../test/render-with-toasts';
import { scopeDescription, shownScopes, startFailure } from './github-rules';
import { GithubSection } from './github-section';

const connected: GithubConnection = {
  status: 'connected',
  login: 'mquill',
  scopes: ['repo', 'gist'],
  connectedAt: '2026-09-10T00:00:00Z',
  pendingState: null,
  installations: [
    {
      id: 'inst_1',
      account: 'brindlecove',
      kind: 'Organization',
      repositories: 12,
      installedAt: '2026-09-10T00:00:00Z',
    },
  ],
};

describe('GitHub rules', () => {
  it.each([
    [
      'repo',
      'Read and write code, commit statuses, and pull requests in public and private repositories.',
    ],
    ['user:email', 'Read your email addresses.'],
    ['gist', 'Additional access granted by GitHub.'],
    ['constructor', 'Additional access granted by GitHub.'],
  ])('describes %s', (scope, text) => {
    expect(scopeDescription(scope)).toBe(text);
  });

  it.each([
    ['the granted scopes when connected', connected, ['repo', 'gist']],
    [
      'the defaults when connected with none',
      { ...connected, scopes: [] },
      ['repo', 'read:org', 'workflow', 'write:packages', 'admin:repo_hook'],
    ],
    [
      'the defaults when disconnected',
      { ...connected, status: 'disconnected' },
      ['repo', 'read:org', 'workflow', 'write:packages', 'admin:repo_hook'],
    ],
  ] as const)('lists %s', (_, github, expected) => {
    expect(shownScopes(github)).toEqual(expected);
  });

  it('keeps the platform’s own failure and names any other one', () => {
    const refused = new ApiError('FORBIDDEN', 'No.', 403, 'req-1');
    expect(startFailure(refused)).toBe(refused);
    expect(startFailure(new TypeError('boom'))).toMatchObject({
      code: 'UPSTREAM_ERROR',
      message: 'GitHub authorization could not be started.',
    });
  });
});

describe('GithubSection', { timeout: 20_000 }, () => {
  const opened: string[] = [];
  beforeEach(() => {
    installDomStandIns();
    localStorage.clear();
    opened.length = 0;
    vi.spyOn(window, 'open').mockImplementation((url) => {
      opened.push(String(url));
      return null;
    });
    settingsStore.setState({ github: connected });
    authStore.setState({ isAuthenticated: true, status: 'authenticated' });
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
    authStore.setState({ user: null, isAuthenticated: false, status: 'idle' });
  });

  it('disconnects, then starts the flow again and lets a pending one be cancelled', async () => {
    const user = userEvent.setup();
    let fail = true;
    stubApi({
      'GET /auth/oauth/github': () =>
        fail
          ? apiFailure(502, 'UPSTREAM_ERROR', 'GitHub did not answer.')
          : {
              status: 200,
              body: {
                state: 'st_abc123',
                authorize_url: 'https://github.com/login/oauth/authorize?state=st_abc123',
              },
            },
    });
    renderScreen(<GithubSection />);
    expect(screen.getByText(/Authorised as @mquill/)).toBeInTheDocument();

    await user.click(screen.getByRole('button', { name: 'Disconnect' }));
    const dialog = await screen.findByRole('dialog', { name: 'Disconnect GitHub?' });
    expect(dialog).toHaveTextContent('receiving webhooks for @mquill.');
    await user.click(within(dialog).getByRole('button', { name: 'Disconnect' }));
    expect(settingsStore.getState().github).toMatchObject({
      status: 'disconnected',
      login: null,
      scopes: [],
      connectedAt: null,
      installations: connected.installations,
    });
    expect(screen.getByText('Not connected')).toBeInTheDocument();

    await user.click(screen.getByRole('button', { name: 'Connect GitHub' }));
    const alert = await screen.findByRole('alert');
    expect(alert).toHaveTextContent('Could not start the GitHub flow');
    expect(alert).toHaveTextContent('GitHub did not answer.');
    expect(settingsStore.getState().github.pendingState).toBeNull();

    fail = false;
    await user.click(within(alert).getByRole('button', { name: 'Retry' }));
    expect(await screen.findByText('Waiting for GitHub')).toBeInTheDocument();
    expect(screen.queryByRole('alert')).toBeNull();
    expect(settingsStore.getState().github.pendingState).toBe('st_abc123');
    expect(opened).toEqual(['https://github.com/login/oauth/authorize?state=st_abc123']);

    await user.click(screen.getByRole('button', { name: 'Cancel' }));
    expect(screen.queryByText('Waiting for GitHub')).toBeNull();
    expect(settingsStore.getState().github.pendingState).toBeNull();
  });

  it('removes an installation and then says there are none', async () => {
    const user = userEvent.setup();
    stubApi({});
    renderScreen(<GithubSection />);
    await user.click(
      screen.getByRole('button', { name: 'Remove the installation on brindlecove' }),
    );
    expect(settingsStore.getState().github.installations).toEqual([]);
    expect(
      screen.getByText(
        'No installations. Install the app on an account to receive webhooks and checks.',
      ),
    ).toBeInTheDocument();
  });
});
