import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { User } from '@vantor/contract';
import { authStore } from '../../../core/session';
import { settingsStore } from '../../../core/stores';
import { apiFailure, stubApi } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { renderWithProviders } from '../../../test/render-with-providers';
import { ProfileSection } from './profile-section';

const mara: User = {
  id: 'u-me',
  login: 'mquill',
  name: 'Mara Quill',
  email: 'mara.quill@brindlecove.dev',
  avatar_url: '',
  role_hint: 'Staff engineer',
  created_at: '2024-02-01T09:00:00Z',
  updated_at: '2024-02-01T09:00:00Z',
};

const form = () => screen.getByRole('region', { name: 'Profile' });

// Typing through a whole form takes long on a busy machine.
describe('ProfileSection', { timeout: 20_000 }, () => {
  beforeEach(() => {
    installDomStandIns();
    settingsStore.getState().change('profile', { timezone: 'Europe/Berlin' });
    authStore.setState({ user: mara, isAuthenticated: true, status: 'authenticated' });
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
    authStore.setState({ user: null, isAuthenticated: false, status: 'idle', error: null });
  });

  it('explains a missing profile when the session failed and restores it on Retry', async () => {
    const user = userEvent.setup();
    const hydrate = vi.fn(() => Promise.resolve());
    authStore.setState({ user: null, status: 'error', hydrate });
    renderWithProviders(<ProfileSection />);
    const alert = screen.getByRole('alert');
    expect(alert).toHaveTextContent('Profile unavailable');
    expect(alert).toHaveTextContent('You are not signed in, so there is no profile to show.');
    await user.click(within(alert).getByRole('button', { name: 'Retry' }));
    expect(hydrate).toHaveBeenCalledOnce();
  });

  it('keeps a refused save on the form, leaves the stored zone alone and saves on Retry', async () => {
    const user = userEvent.setup();
    let refuse = true;
    const seen = stubApi({
      'PATCH /users/me': ({ body }) =>
        refuse
          ? apiFailure(409, 'CONFLICT', 'Another account already uses that e-mail address.')
          : { status: 200, body: { ...mara, ...(body as object) } },
    });
    renderWithProviders(<ProfileSection />);
    const save = within(form()).getByRole('button', { name: 'Save changes' });
    expect(save).toBeDisabled();

    await user.clear(screen.getByRole('textbox', { name: 'Name' }));
    await user.type(screen.getByRole('textbox', { name: 'Name' }), '  Mara Q. Quill ');
    await user.type(
      screen.getByRole('textbox', { name: 'Avatar URL' }),
      ' https://cdn.example/m.png',
    );
    await user.click(within(form()).getByRole('button', { name: 'Detect' }));
    await user.click(save);

    const alert = await within(form()).findByRole('alert');
    expect(alert).toHaveTextContent('Profile not saved');
    expect(alert).toHaveTextContent('Another account already uses that e-mail address.');
    expect(alert).toHaveTextContent('request req-409');
    expect(settingsStore.getState().profile.timezone).toBe('Europe/Berlin');

    refuse = false;
    await user.click(within(alert).getByRole('button', { name: 'Retry' }));
    expect(await within(form()).findByRole('status')).toHaveTextContent('Saved');
    expect(seen.map((request) => request.body)).toEqual([
      { name: 'Mara Q. Quill', email: mara.email, avatar_url: 'https://cdn.example/m.png' },
      { name: 'Mara Q. Quill', email: mara.email, avatar_url: 'https://cdn.example/m.png' },
    ]);
    expect(authStore.getState().user?.name).toBe('Mara Q. Quill');
    expect(settingsStore.getState().profile.timezone).toBe(
      Intl.DateTimeFormat().resolvedOptions().timeZone,
    );
    expect(within(form()).queryByRole('alert')).toBeNull();
    await waitFor(() => expect(save).toBeDisabled());
  });

  it('refuses invalid fields without sending, and Reset restores the account’s values', async () => {
    const user = userEvent.setup();
    const seen = stubApi({});
    renderWithProviders(<ProfileSection />);
    await user.clear(screen.getByRole('textbox', { name: 'Email' }));
    await user.type(screen.getByRole('textbox', { name: 'Avatar URL' }), 'ftp://x.example/a.png');
    await user.click(within(form()).getByRole('button', { name: 'Save changes' }));
    expect(screen.getByText('Email is required')).toBeInTheDocument();
    expect(
      screen.getByText('Enter an http(s) URL, or leave empty to use initials'),
    ).toBeInTheDocument();
    expect(seen).toHaveLength(0);

    await user.click(within(form()).getByRole('button', { name: 'Reset' }));
    expect(screen.getByRole('textbox', { name: 'Email' })).toHaveValue(mara.email);
    expect(screen.queryByText('Email is required')).toBeNull();
  });
});
