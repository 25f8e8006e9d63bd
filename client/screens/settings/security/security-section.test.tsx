import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { User } from '@vantor/contract';
import { authStore } from '../../../core/session';
import { settingsStore, STORAGE_KEYS, type DeviceSession } from '../../../core/stores';
import type { Role } from '../../../core/vocabulary';
import { workspaceStore } from '../../../core/workspace';
import { apiFailure, stubApi, type StubHandler } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { renderScreen } from '../../../test/render-with-toasts';
import { SecuritySection } from './security-section';

const ORG = '5b0c3c7e-0000-4000-8000-00000000000a';
const me: User = {
  id: 'u-me',
  login: 'mara.quill',
  name: 'Mara Quill',
  email: 'mara@brindlecove.dev',
  avatar_url: '',
  role_hint: null,
  created_at: '2025-01-01T00:00:00Z',
  updated_at: '2025-01-01T00:00:00Z',
};
const page = (items: unknown[]) => ({
  status: 200,
  body: { items, page: 1, per_page: 100, total: items.length },
});
const session = (id: string, device: string, current: boolean): DeviceSession => ({
  id,
  device,
  browser: 'Firefox',
  os: 'Linux',
  ip: '10.0.0.1',
  location: 'Office',
  createdAt: '2026-12-15T00:00:00Z',
  lastSeenAt: '2026-12-15T10:00:00Z',
  current,
});
const entry = {
  id: '5b0c3c7e-0000-4000-8000-0000000000e1',
  actor_login: 'aosei',
  action: 'secret.delete',
  resource_type: 'secret',
  resource_id: 'sec_1',
  ip: '10.1.1.1',
  user_agent: 'curl',
  created_at: '2026-12-15T09:00:00Z',
};
const card = (name: string) => screen.getByRole('region', { name });

function stub(role: Role, audit: StubHandler) {
  return stubApi({
    [`GET /organizations/${ORG}/members`]: () =>
      page([{ user: me, role, created_at: '2025-01-01T00:00:00Z' }]),
    'GET /audit': audit,
  });
}

describe('SecuritySection', { timeout: 20_000 }, () => {
  beforeEach(() => {
    installDomStandIns();
    // The test document lays nothing out; the audit list needs a height to show its rows.
    vi.spyOn(Element.prototype, 'clientHeight', 'get').mockReturnValue(440);
    localStorage.clear();
    settingsStore.setState({
      sessions: [session('ses_me', 'This device', true), session('ses_2', 'Work laptop', false)],
      apiKeys: [],
    });
    authStore.setState({ user: me, isAuthenticated: true, status: 'authenticated' });
    workspaceStore.setState({ status: 'ready', organizationId: ORG });
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
    authStore.setState({ user: null, isAuthenticated: false, status: 'idle' });
    workspaceStore.setState({ organizationId: null });
  });

  it('revokes other sessions but never the current one', async () => {
    const user = userEvent.setup();
    stub('owner', () => page([]));
    renderScreen(<SecuritySection />);
    const sessions = card('Active sessions');
    expect(within(sessions).getByRole('button', { name: 'Revoke This device' })).toBeDisabled();
    await user.click(within(sessions).getByRole('button', { name: 'Revoke all others' }));
    expect(settingsStore.getState().sessions.map((each) => each.id)).toEqual(['ses_me']);
    expect(within(sessions).getByRole('button', { name: 'Revoke all others' })).toBeDisabled();
    expect(within(sessions).getByRole('button', { name: 'Revoke This device' })).toBeDisabled();
  });

  it('shows a new key once, stores only its prefix, and forgets it when closed', async () => {
    const user = userEvent.setup();
    stub('owner', () => page([]));
    renderScreen(<SecuritySection />);
    expect(within(card('API keys')).getByText('No API keys')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Create key' }));
    let dialog = await screen.findByRole('dialog', { name: 'Create an API key' });
    await user.type(within(dialog).getByLabelText('Name'), 'Nightly runner');
    await user.click(within(dialog).getByRole('checkbox', { name: 'repository.read' }));
    await user.click(within(dialog).getByRole('checkbox', { name: 'deployment.view' }));
    await user.click(within(dialog).getByRole('button', { name: 'Create key' }));
    expect(within(dialog).getByRole('alert')).toHaveTextContent('Select at least one scope.');
    expect(settingsStore.getState().apiKeys).toEqual([]);

    await user.click(within(dialog).getByRole('checkbox', { name: 'environment.view' }));
    await user.click(within(dialog).getByRole('button', { name: 'Create key' }));
    dialog = await screen.findByRole('dialog', { name: 'Copy your API key now' });
    const token = within(dialog).getByLabelText('New API key').textContent ?? '';
    expect(token).toMatch(/^vtk_live_[0-9a-f]{40}$/);
    expect(settingsStore.getState().apiKeys[0]).toMatchObject({
      name: 'Nightly runner',
      prefix: token.slice(0, 13),
      scopes: ['environment.view'],
    });
    expect(localStorage.getItem(STORAGE_KEYS.settings)).not.toContain(token);

    await user.keyboard('{Escape}');
    expect(screen.getByRole('dialog', { name: 'Copy your API key now' })).toBeInTheDocument();
    await user.click(within(dialog).getByRole('button', { name: 'I have stored it safely' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.body.innerHTML).not.toContain(token);
    expect(within(card('API keys')).getByText(`${token.slice(0, 13)}…`)).toBeInTheDocument();
  });

  it('shows the audit log only to roles that manage the organization', async () => {
    const requests = stub('developer', () => page([entry]));
    renderScreen(<SecuritySection />);
    const audit = card('Audit log');
    expect(await within(audit).findByText('Admins only')).toBeInTheDocument();
    expect(audit).toHaveTextContent('You are signed in as developer.');
    expect(requests.some((request) => request.path.startsWith('/audit'))).toBe(false);
  });

  it('reads the audit log with the filter and search, and retries a failure', async () => {
    const user = userEvent.setup();
    let fail = true;
    const requests = stub('admin', () =>
      fail ? apiFailure(503, 'UNAVAILABLE', 'The log is resting.') : page([entry]),
    );
    renderScreen(<SecuritySection />);
    const audit = card('Audit log');
    const alert = await within(audit).findByRole('alert');
    expect(alert).toHaveTextContent('Audit log unavailable');
    expect(alert).toHaveTextContent('The log is resting.');
    fail = false;
    await user.click(within(alert).getByRole('button', { name: 'Retry' }));
    const entries = await within(audit).findByRole('region', { name: 'Audit log entries' });
    expect(entries).toHaveTextContent('aosei secret.delete secret');

    await user.type(within(audit).getByRole('textbox', { name: 'Search the audit log' }), 'ao');
    const last = requests.filter((request) => request.path.startsWith('/audit')).at(-1);
    const query = new URLSearchParams(last?.path.split('?')[1]);
    expect(Object.fromEntries(query)).toEqual({
      organization_id: ORG,
      q: 'ao',
      per_page: '100',
    });
  });
});
