import { screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it } from 'vitest';
import { DEFAULT_DELIVERY_MATRIX, settingsStore } from '../../../core/stores';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { renderWithProviders } from '../../../test/render-with-providers';
import { NotificationsSection } from './notifications-section';

const header = (channel: string) =>
  within(screen.getByRole('table')).getByRole('button', { name: channel });

describe('NotificationsSection', { timeout: 20_000 }, () => {
  beforeEach(() => {
    installDomStandIns();
    settingsStore.getState().setNotifications(DEFAULT_DELIVERY_MATRIX);
    settingsStore.getState().change('quietHours', { enabled: false });
  });

  it('colours a channel header by how many kinds use it and toggles a column or a row', async () => {
    const user = userEvent.setup();
    renderWithProviders(<NotificationsSection />);
    expect(header('Email')).toHaveAttribute('data-state', 'some');

    await user.click(header('Email'));
    expect(header('Email')).toHaveAttribute('data-state', 'all');
    expect(screen.getByRole('switch', { name: 'Comment — Email' })).toBeChecked();

    await user.click(screen.getByRole('switch', { name: 'Mention — Email' }));
    expect(header('Email')).toHaveAttribute('data-state', 'some');
    expect(settingsStore.getState().notifications.mention.email).toBe(false);

    await user.click(screen.getByRole('button', { name: 'Turn off all channels for Comment' }));
    expect(settingsStore.getState().notifications.comment).toEqual({
      in_app: false,
      desktop: false,
      email: false,
    });
    expect(header('In-app')).toHaveAttribute('data-state', 'some');
    await user.click(screen.getByRole('button', { name: 'Turn on all channels for Comment' }));
    expect(screen.getByRole('switch', { name: 'Comment — Desktop' })).toBeChecked();

    await user.click(screen.getByRole('button', { name: 'Restore defaults' }));
    expect(settingsStore.getState().notifications).toEqual(DEFAULT_DELIVERY_MATRIX);
  });

  it('keeps the quiet window disabled until quiet hours are on', async () => {
    const user = userEvent.setup();
    renderWithProviders(<NotificationsSection />);
    const from = screen.getByLabelText('From');
    expect(from).toBeDisabled();
    expect(screen.getByRole('switch', { name: 'Mute weekends entirely' })).toBeDisabled();
    expect(
      screen.getByText('Desktop notifications arrive at any time of day.'),
    ).toBeInTheDocument();

    await user.click(screen.getByRole('switch', { name: 'Enable quiet hours' }));
    expect(from).toBeEnabled();
    expect(
      screen.getByText('Muted from 22:00 to 08:00, in your local timezone.'),
    ).toBeInTheDocument();
    expect(
      screen.getByText('Held notifications are delivered when the quiet window ends.'),
    ).toBeInTheDocument();
  });
});
