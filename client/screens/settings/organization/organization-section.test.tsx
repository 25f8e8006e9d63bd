import { screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { OrganizationMember, User } from '@vantor/contract';
import { authStore } from '../../../core/session';
import { settingsStore } from '../../../core/stores';
import type { Role } from '../../../core/vocabulary';
import { workspaceStore } from '../../../core/workspace';
import { apiFailure, stubApi, type StubHandler } from '../../../test/api-stub';
import { installDomStandIns } from '../../../test/dom-stand-ins';
import { renderScreen } from '../../../test/render-with-toasts';
import { OrganizationSection } from './organization-section';

const ORG = '5b0c3c7e-0000-4000-8000-00000000000a';
const organization = { id: ORG, name: 'Brindlecove', slug: 'brindlecove-org', avatar_url: '' };

const person = (id: string, name: string, extra: Partial<User> = {}): User => ({
  id,
  login: name.toLowerCase().replace(/\s+/g, '.'),
  name,
  email: `${name.toLowerCase().replace(/\s+/g, '.')}@brindlecove.dev`,
  avatar_url: '',
  role_hint: null,
  created_at: '2025-01-01T00:00:00Z',
  updated_at: '2025-01-01T00:00:00Z',
  ...extra,
});
const me = person('u-me', 'Mara Quill');
const member = (user: User, role: Role): OrganizationMember => ({
  user,
  role,
  created_at: '2025-06-01T00:00:00Z',
});
const page = (items: unknown[]) => ({
  status: 200,
  body: { items, page: 1, per_page: 100, total: items.length },
});

function stub(members: StubHandler, routes: Record<string, StubHandler> = {}) {
  return stubApi({
    'GET /organizations': () => page([organization]),
    [`GET /organizations/${ORG}/members`]: members,
    ...routes,
  });
}

const membersCard = () => screen.getByRole('region', { name: 'Members' });

describe('OrganizationSection', { timeout: 20_000 }, () => {
  beforeEach(() => {
    installDomStandIns();
    localStorage.clear();
    settingsStore.setState({ invitations: [] });
    authStore.setState({ user: me, isAuthenticated: true, status: 'authenticated' });
    workspaceStore.setState({ status: 'ready', organizationId: ORG });
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    authStore.setState({ user: null, isAuthenticated: false, status: 'idle' });
    workspaceStore.setState({ organizationId: null });
  });

  it('shows a failed member list with the request id and loads it on Retry', async () => {
    const user = userEvent.setup();
    let fail = true;
    stub(() =>
      fail
        ? apiFailure(503, 'UNAVAILABLE', 'Members are resting.')
        : page([member(me, 'owner'), member(person('u-2', 'Amara Osei'), 'developer')]),
    );
    renderScreen(<OrganizationSection />);
    const alert = await within(await membersCardWhenReady()).findByRole('alert');
    expect(alert).toHaveTextContent('Members unavailable');
    expect(alert).toHaveTextContent('Members are resting.');
    expect(alert).toHaveTextContent('request req-503');

    fail = false;
    await user.click(within(alert).getByRole('button', { name: 'Retry' }));
    expect(await within(membersCard()).findByText('Amara Osei')).toBeInTheDocument();
    expect(membersCard()).toHaveTextContent('2 people can access this organization.');
  });

  it('lists a person named twice once, with the later entry', async () => {
    const twice = person('u-2', 'Amara Osei');
    stub(() =>
      page([
        member(me, 'owner'),
        member(twice, 'viewer'),
        member({ ...twice, name: 'Amara K. Osei' }, 'maintainer'),
      ]),
    );
    renderScreen(<OrganizationSection />);
    expect(
      await within(await membersCardWhenReady()).findByText('Amara K. Osei'),
    ).toBeInTheDocument();
    expect(within(membersCard()).queryByText('Amara Osei')).toBeNull();
    expect(
      within(membersCard()).getByRole('combobox', { name: 'Role for Amara K. Osei' }),
    ).toHaveTextContent('Maintainer');
    expect(membersCard()).toHaveTextContent('2 people can access this organization.');
  });

  it('asks the server with the search text as typed', async () => {
    const user = userEvent.setup();
    const seen = stub(() => page([member(me, 'owner')]));
    renderScreen(<OrganizationSection />);
    await within(await membersCardWhenReady()).findByText('Mara Quill');
    expect(membersCard()).toHaveTextContent('1 person can access this organization.');
    await user.type(screen.getByRole('textbox', { name: 'Search members' }), 'ad');
    await waitFor(() =>
      expect(seen.map((request) => request.path)).toContain(
        `/organizations/${ORG}/members?q=ad&per_page=100`,
      ),
    );
    expect(seen.map((request) => request.path)).toContain(
      `/organizations/${ORG}/members?q=a&per_page=100`,
    );
  });

  it('offers no changes to a viewer, whose role the server also refuses to act on', async () => {
    authStore.setState({ user: { ...me, role_hint: 'owner' } });
    stub(() => page([member(me, 'viewer'), member(person('u-2', 'Amara Osei'), 'developer')]));
    renderScreen(<OrganizationSection />);
    const role = await within(await membersCardWhenReady()).findByRole('combobox', {
      name: 'Role for Amara Osei',
    });
    await waitFor(() => expect(role).toBeDisabled());
    expect(within(membersCard()).getByRole('button', { name: 'Invite member' })).toBeDisabled();
    expect(
      within(membersCard()).getByRole('button', { name: 'Remove Amara Osei from Brindlecove' }),
    ).toBeDisabled();
  });

  it('lets an admin act on developers but not on the owner', async () => {
    const owner = person('u-owner', 'Nadia Petrova');
    stub(() =>
      page([
        member(owner, 'owner'),
        member(me, 'admin'),
        member(person('u-2', 'Amara Osei'), 'developer'),
      ]),
    );
    renderScreen(<OrganizationSection />);
    const card = await membersCardWhenReady();
    await waitFor(() =>
      expect(within(card).getByRole('combobox', { name: 'Role for Nadia Petrova' })).toBeDisabled(),
    );
    expect(within(card).getByRole('combobox', { name: 'Role for Amara Osei' })).toBeEnabled();
    expect(within(card).getByRole('button', { name: 'Invite member' })).toBeEnabled();
  });

  it('keeps a refused invitation in the dialog and records a sent one on this device', async () => {
    const user = userEvent.setup();
    let refuse = true;
    const seen = stub(() => page([member(me, 'owner')]), {
      [`POST /organizations/${ORG}/members`]: () =>
        refuse
          ? apiFailure(422, 'VALIDATION_FAILED', 'Personal addresses are not accepted.')
          : { status: 201, body: member(person('u-new', 'New Hire'), 'developer') },
    });
    renderScreen(<OrganizationSection />);
    await user.click(
      await within(await membersCardWhenReady()).findByRole('button', { name: 'Invite member' }),
    );
    const dialog = screen.getByRole('dialog', { name: 'Invite a member' });
    const address = within(dialog).getByRole('textbox', { name: 'Email address' });

    await user.type(address, 'new.hire@brindlecove');
    await user.click(within(dialog).getByRole('button', { name: 'Send invitation' }));
    expect(within(dialog).getByRole('alert')).toHaveTextContent('Enter a valid email address.');
    expect(seen.filter((request) => request.method === 'POST')).toHaveLength(0);

    await user.clear(address);
    await user.type(address, '  n@b.c ');
    await user.click(within(dialog).getByRole('button', { name: 'Send invitation' }));
    expect(await within(dialog).findByRole('alert')).toHaveTextContent(
      'Personal addresses are not accepted.',
    );
    expect(settingsStore.getState().invitations).toEqual([]);

    refuse = false;
    await user.click(within(dialog).getByRole('button', { name: 'Send invitation' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(
      seen.filter((request) => request.method === 'POST').map((request) => request.body),
    ).toEqual([
      { email: 'n@b.c', role: 'developer' },
      { email: 'n@b.c', role: 'developer' },
    ]);
    expect(settingsStore.getState().invitations).toMatchObject([
      { email: 'n@b.c', role: 'developer', status: 'pending' },
    ]);
    const invitations = screen.getByRole('region', { name: 'Invitations' });
    expect(within(invitations).getByText('n@b.c')).toBeInTheDocument();
  });

  it('removes a member after confirmation and keeps the dialog open with the reason when refused', async () => {
    const user = userEvent.setup();
    let refuse = true;
    const amara = person('u-2', 'Amara Osei');
    const seen = stub(
      () =>
        page(refuse ? [member(me, 'owner'), member(amara, 'developer')] : [member(me, 'owner')]),
      {
        [`DELETE /organizations/${ORG}/members/u-2`]: () =>
          refuse ? apiFailure(409, 'CONFLICT', 'Not today.') : { status: 204 },
      },
    );
    renderScreen(<OrganizationSection />);
    await user.click(
      await within(await membersCardWhenReady()).findByRole('button', {
        name: 'Remove Amara Osei from Brindlecove',
      }),
    );
    const dialog = screen.getByRole('dialog', { name: 'Remove Amara Osei?' });
    await user.click(within(dialog).getByRole('button', { name: 'Remove member' }));
    expect(await within(dialog).findByRole('alert')).toHaveTextContent('Not today.');

    refuse = false;
    await user.click(within(dialog).getByRole('button', { name: 'Remove member' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    await waitFor(() => expect(within(membersCard()).queryByText('Amara Osei')).toBeNull());
    expect(seen.filter((request) => request.method === 'DELETE')).toHaveLength(2);
  });

  it.each([404, 405])(
    'says this server cannot remove members when the removal answers %i',
    async (status) => {
      const user = userEvent.setup();
      const amara = person('u-2', 'Amara Osei');
      const seen = stub(() => page([member(me, 'owner'), member(amara, 'developer')]), {
        [`DELETE /organizations/${ORG}/members/u-2`]: () =>
          apiFailure(status, 'NOT_FOUND', 'No such route.'),
      });
      renderScreen(<OrganizationSection />);
      await user.click(
        await within(await membersCardWhenReady()).findByRole('button', {
          name: 'Remove Amara Osei from Brindlecove',
        }),
      );
      const dialog = screen.getByRole('dialog', { name: 'Remove Amara Osei?' });
      const remove = within(dialog).getByRole('button', { name: 'Remove member' });
      await user.click(remove);
      const alert = await within(dialog).findByRole('alert');
      expect(alert).toHaveTextContent('This server cannot remove members');
      expect(alert).not.toHaveTextContent('No such route.');
      expect(remove).toBeDisabled();
      expect(seen.filter((request) => request.method === 'DELETE')).toHaveLength(1);
    },
  );

  it('says when the organizations cannot be read, and when there are none', async () => {
    stubApi({ 'GET /organizations': () => apiFailure(500, 'INTERNAL_ERROR', 'Down.') });
    const { unmount } = renderScreen(<OrganizationSection />);
    const profile = screen.getByRole('region', { name: 'Organization profile' });
    expect(await within(profile).findByRole('alert')).toHaveTextContent('Organization unavailable');
    expect(screen.queryByRole('region', { name: 'Members' })).toBeNull();
    unmount();

    stubApi({ 'GET /organizations': () => page([]) });
    renderScreen(<OrganizationSection />);
    expect(await screen.findByText('No organization')).toBeInTheDocument();
  });
});

/** The members card appears once the organization is known. */
function membersCardWhenReady() {
  return screen.findByRole('region', { name: 'Members' });
}
