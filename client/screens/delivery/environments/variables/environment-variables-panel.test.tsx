import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { STORAGE_KEYS } from '../../../../core/stores';
import { installDomStandIns } from '../../../../test/dom-stand-ins';
import { renderScreen } from '../../../../test/render-with-toasts';
import { environment } from '../../../../test/environment-fixtures';
import { EnvironmentVariablesPanel } from './environment-variables-panel';
import { environmentVariablesStore } from './environment-variables-store';

const toasts = () => screen.getByLabelText('Toasts');
const stored = () => localStorage.getItem(STORAGE_KEYS.environmentVariables) ?? '';

function renderPanel(id = 'env-1') {
  const shown = environment({ id, slug: 'eu-west', kind: 'production' });
  renderScreen(<EnvironmentVariablesPanel environment={shown} environmentName="EU West" />);
  return shown;
}

describe('EnvironmentVariablesPanel', () => {
  beforeEach(() => {
    installDomStandIns();
    environmentVariablesStore.write({});
    localStorage.clear();
  });
  afterEach(() => localStorage.clear());

  it('starts with the default variables and writes them to the device at once', () => {
    renderPanel();
    expect(
      screen.getByText('9 variables · 4 encrypted. Values are write-only.'),
    ).toBeInTheDocument();
    const secrets = screen.getByRole('region', { name: 'Secrets' });
    expect(within(secrets).getAllByRole('listitem')).toHaveLength(4);
    expect(within(secrets).getByRole('button', { name: 'Rotate JWT_SECRET' })).toBeInTheDocument();
    const plain = screen.getByRole('region', { name: 'Variables' });
    expect(within(plain).queryByRole('button', { name: /^Rotate/ })).toBeNull();
    expect(JSON.parse(stored())).toHaveProperty(['env-1', 0, 'key'], 'NODE_ENV');
  });

  it('adds a secret whose value is kept nowhere and shown only as dots', async () => {
    const user = userEvent.setup();
    renderPanel();
    await user.click(screen.getByRole('button', { name: 'Add variable' }));
    const dialog = screen.getByRole('dialog', { name: 'Add variable' });
    const name = within(dialog).getByRole('textbox', { name: 'Name' });
    await user.type(name, 'api token');
    expect(name).toHaveValue('API TOKEN');
    expect(
      within(dialog).getByText(/Use upper-case letters, digits and underscores/),
    ).toBeInTheDocument();

    await user.clear(name);
    await user.type(name, 'jwt_secret');
    expect(
      within(dialog).getByText('That variable already exists — replace it instead.'),
    ).toBeInTheDocument();

    await user.clear(name);
    await user.type(name, 'api_token');
    const submit = within(dialog).getByRole('button', { name: 'Add variable' });
    expect(submit).toBeDisabled();
    await user.type(within(dialog).getByLabelText('Value'), 'tok_live_123');
    expect(
      within(dialog).getByRole('switch', { name: 'Store as an encrypted secret' }),
    ).toBeChecked();
    await user.click(submit);

    expect(await within(toasts()).findByText('API_TOKEN added')).toBeInTheDocument();
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(
      screen.getByText('10 variables · 5 encrypted. Values are write-only.'),
    ).toBeInTheDocument();
    expect(stored()).toContain('"API_TOKEN"');
    expect(stored()).not.toContain('tok_live_123');
    expect(document.body.innerHTML).not.toContain('tok_live_123');
  });

  it('rotates, replaces and removes, announcing each', async () => {
    const user = userEvent.setup();
    renderPanel();
    await user.click(screen.getByRole('button', { name: 'Rotate STRIPE_SECRET_KEY' }));
    expect(
      await within(toasts()).findByText(
        'STRIPE_SECRET_KEY rotated — A new value was generated for EU West. It takes effect on the next deployment.',
      ),
    ).toBeInTheDocument();
    const row = screen.getByText('STRIPE_SECRET_KEY').closest('li') as HTMLElement;
    expect(within(row).getByText('v2')).toBeInTheDocument();

    await user.click(screen.getByRole('button', { name: 'Replace LOG_LEVEL' }));
    const dialog = screen.getByRole('dialog', { name: 'Replace LOG_LEVEL' });
    expect(within(dialog).getByLabelText('Value')).toHaveFocus();
    await user.keyboard('warn');
    await user.click(within(dialog).getByRole('button', { name: 'Replace value' }));
    expect(await within(toasts()).findByText('LOG_LEVEL replaced')).toBeInTheDocument();
    expect((JSON.parse(stored()) as Record<string, unknown[]>)['env-1']?.[3]).toMatchObject({
      key: 'LOG_LEVEL',
      value: 'warn',
      version: 2,
    });

    await user.click(screen.getByRole('button', { name: 'Remove PORT' }));
    expect(await within(toasts()).findByText('PORT removed')).toBeInTheDocument();
    expect(screen.queryByText('PORT')).toBeNull();
  });
});
