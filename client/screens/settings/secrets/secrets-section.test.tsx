import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { authStore } from '../../../core/session';
import { settingsStore, STORAGE_KEYS, type SecretRecord } from '../../../core/stores';
import { workspaceStore } from '../../../core/workspace';
import { stubApi } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { renderScreen } from '../../../test/render-with-toasts';
import { SecretsSection } from './secrets-section';

const ORG = '5b0c3c7e-0000-4000-8000-00000000000a';
const PROJECT = '5b0c3c7e-0000-4000-8000-0000000000p1';
const page = (items: unknown[]) => ({
  status: 200,
  body: { items, page: 1, per_page: 100, total: items.length },
});
const secret = (id: string, name: string, updatedAt: string): SecretRecord => ({
  id,
  name,
  scope: 'project',
  scopeName: 'Ledger',
  keyId: 'kms-2024-01',
  createdAt: '2026-01-01T00:00:00Z',
  updatedAt,
});
const rows = () => within(screen.getByRole('region', { name: 'Secrets' })).getAllByRole('row');

describe('SecretsSection', { timeout: 20_000 }, () => {
  beforeEach(() => {
    installDomStandIns();
    localStorage.clear();
    settingsStore.setState({
      secrets: [
        secret('sec_a', 'DATABASE_URL', '2026-05-01T00:00:00Z'),
        secret('sec_b', 'SENTRY_DSN', '2026-03-01T00:00:00Z'),
      ],
    });
    authStore.setState({ isAuthenticated: true, status: 'authenticated' });
    workspaceStore.setState({ status: 'ready', organizationId: ORG, projectId: PROJECT });
    stubApi({
      'GET /projects': () => page([{ id: PROJECT, name: 'Ledger', organization_id: ORG }]),
      'GET /environments': () => page([{ id: 'env-1', name: 'production', project_id: PROJECT }]),
    });
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    authStore.setState({ user: null, isAuthenticated: false, status: 'idle' });
    workspaceStore.setState({ organizationId: null, projectId: null });
  });

  it('creates a secret from a lower-case name and keeps its value nowhere', async () => {
    const user = userEvent.setup();
    renderScreen(<SecretsSection />);
    await user.click(screen.getByRole('button', { name: 'New secret' }));
    const dialog = await screen.findByRole('dialog', { name: 'New secret' });
    await user.type(within(dialog).getByLabelText('Name'), 'stripe_key');
    expect(within(dialog).getByLabelText('Name')).toHaveValue('STRIPE_KEY');

    await user.click(within(dialog).getByRole('button', { name: 'Create secret' }));
    expect(within(dialog).getByRole('alert')).toHaveTextContent('A secret needs a value.');

    await user.type(within(dialog).getByLabelText('Value'), 'sk_live_hunter2');
    await user.click(within(dialog).getByRole('button', { name: 'Create secret' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(settingsStore.getState().secrets[0]).toMatchObject({
      name: 'STRIPE_KEY',
      scope: 'organization',
      scopeName: 'Brindlecove',
      keyId: 'kms-2024-06',
    });
    expect(rows().at(1)).toHaveTextContent('STRIPE_KEY');
    expect(localStorage.getItem(STORAGE_KEYS.settings)).toContain('STRIPE_KEY');
    expect(localStorage.getItem(STORAGE_KEYS.settings)).not.toContain('hunter2');
    expect(document.body.innerHTML).not.toContain('hunter2');
  });

  it('rotates a secret without letting its name or scope change', async () => {
    const user = userEvent.setup();
    renderScreen(<SecretsSection />);
    await user.click(screen.getByRole('button', { name: 'Rotate SENTRY_DSN' }));
    const dialog = await screen.findByRole('dialog', { name: 'Rotate SENTRY_DSN' });
    const name = within(dialog).getByLabelText('Name');
    expect(name).toHaveAttribute('readonly');
    await user.type(name, 'X');
    expect(name).toHaveValue('SENTRY_DSN');
    await user.type(within(dialog).getByLabelText('Value'), 'new-value');
    await user.click(within(dialog).getByRole('button', { name: 'Rotate secret' }));

    const rotated = settingsStore.getState().secrets.find((each) => each.id === 'sec_b');
    expect(rotated).toMatchObject({ name: 'SENTRY_DSN', scope: 'project', scopeName: 'Ledger' });
    expect(rotated?.keyId).toBe('kms-2024-06');
    // Now the most recently changed, it moves to the top.
    expect(rows().at(1)).toHaveTextContent('SENTRY_DSN');
  });

  it('deletes only after confirming, and tells an empty filter from an empty list', async () => {
    const user = userEvent.setup();
    renderScreen(<SecretsSection />);
    await user.type(screen.getByRole('textbox', { name: 'Search secrets' }), 'nothing-like-it');
    expect(screen.getByText('No secret matches that filter')).toBeInTheDocument();
    await user.clear(screen.getByRole('textbox', { name: 'Search secrets' }));

    for (const name of ['DATABASE_URL', 'SENTRY_DSN']) {
      await user.click(screen.getByRole('button', { name: `Delete ${name}` }));
      const dialog = await screen.findByRole('dialog', { name: 'Delete this secret?' });
      expect(dialog).toHaveTextContent(`${name} will be removed from Ledger.`);
      await user.click(within(dialog).getByRole('button', { name: 'Delete secret' }));
    }
    expect(settingsStore.getState().secrets).toEqual([]);
    expect(screen.getByText('No secrets yet')).toBeInTheDocument();
  });
});
