import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { settingsStore } from '../../../core/stores';
import { apiFailure, stubApi } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { renderWithProviders } from '../../../test/render-with-providers';
import { AboutSection } from './about-section';

const health = (version: string) => ({
  status: 200,
  body: { status: 'ok', version, store: 'memory', uptime_s: 90 },
});

describe('AboutSection', { timeout: 20_000 }, () => {
  beforeEach(() => {
    installDomStandIns();
    settingsStore.getState().change('updates', { channel: 'beta' });
  });
  afterEach(() => {
    vi.unstubAllGlobals();
  });

  it('reports the connection and compares the API version with the running build', async () => {
    const user = userEvent.setup();
    let version = '0.1.0';
    stubApi({ 'GET /health': () => health(version) });
    renderWithProviders(<AboutSection />);
    expect(
      await screen.findByText('ok · API 0.1.0 · store memory · up 1m 30s'),
    ).toBeInTheDocument();
    const updates = screen.getByRole('region', { name: 'Updates' });

    await user.click(within(updates).getByRole('button', { name: 'Check for updates' }));
    expect(await within(updates).findByRole('status')).toHaveTextContent(
      'You are on the latest beta build (0.1.0).',
    );
    version = '0.2.0';
    await user.click(within(updates).getByRole('button', { name: 'Check for updates' }));
    expect(
      await within(updates).findByText(/Version 0\.2\.0 is available on the beta channel/),
    ).toBeInTheDocument();
  });

  it('shows a failed health check as not connected and keeps the page usable', async () => {
    const user = userEvent.setup();
    stubApi({ 'GET /health': () => apiFailure(503, 'UNAVAILABLE', 'Health is resting.') });
    renderWithProviders(<AboutSection />);
    expect(await screen.findByText('Health is resting.')).toBeInTheDocument();
    expect(screen.getByText('Not connected')).toBeInTheDocument();
    const updates = screen.getByRole('region', { name: 'Updates' });
    await user.click(within(updates).getByRole('button', { name: 'Check for updates' }));
    expect(await within(updates).findByRole('status')).toHaveTextContent(
      'Update check failed: Health is resting.',
    );
  });
});
