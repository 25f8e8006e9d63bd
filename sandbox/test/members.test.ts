import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { Harness, type ApiClient } from './sandbox-harness';

interface Member {
  user: { id: string; login: string; email: string };
  role: string;
}
interface Page<T> {
  items: T[];
}
interface ErrorBody {
  error: { code: string; message: string };
}

let harness: Harness;
let owner: ApiClient;
let viewer: ApiClient;
let brindlecove: string;
let corvane: string;

const membersPath = (organization: string) => `/organizations/${organization}/members`;

async function members(organization = brindlecove): Promise<Member[]> {
  return (await owner.get<Page<Member>>(`${membersPath(organization)}?per_page=100`)).body.items;
}

async function memberByLogin(login: string, organization = brindlecove): Promise<Member> {
  const found = (await members(organization)).find((member) => member.user.login === login);
  if (!found) throw new Error(`${login} is not a member`);
  return found;
}

beforeAll(async () => {
  harness = await Harness.start();
  owner = await harness.client('user');
  viewer = await harness.client('viewer');
  const organizations = await owner.get<Page<{ id: string; slug: string }>>('/organizations');
  const bySlug = (prefix: string) =>
    organizations.body.items.find((organization) => organization.slug.startsWith(prefix))?.id ?? '';
  brindlecove = bySlug('brindlecove');
  corvane = bySlug('corvane');
});
afterAll(() => harness.stop());

describe('organization members', () => {
  it('refuses every change from a role without organization.manage and changes nothing', async () => {
    const before = await members();
    const target = await memberByLogin('aosei');
    const answers = [
      await viewer.post<ErrorBody>(membersPath(brindlecove), {
        email: 'new.person@brindlecove.dev',
        role: 'developer',
      }),
      await viewer.post<ErrorBody>(membersPath(brindlecove), {
        email: target.user.email,
        role: 'admin',
      }),
      await viewer.del<ErrorBody>(`${membersPath(brindlecove)}/${target.user.id}`),
    ];
    expect(answers.map((answer) => answer.status)).toEqual([403, 403, 403]);
    expect(answers[0]?.body.error.message).toMatch(/viewer/);
    expect(await members()).toEqual(before);
  });

  it('invites a work address, changes the new member’s role and removes them', async () => {
    const invited = await owner.post<Member>(membersPath(brindlecove), {
      email: ' New.Hire@Brindlecove.dev ',
      role: 'developer',
    });
    expect(invited.status).toBe(201);
    expect(invited.body.user.email).toBe('new.hire@brindlecove.dev');

    const promoted = await owner.post<Member>(membersPath(brindlecove), {
      email: 'new.hire@brindlecove.dev',
      role: 'maintainer',
    });
    expect(promoted.status).toBe(200);
    expect((await memberByLogin(invited.body.user.login)).role).toBe('maintainer');

    const path = `${membersPath(brindlecove)}/${invited.body.user.id}`;
    expect((await owner.del(path)).status).toBe(204);
    expect((await members()).some((member) => member.user.id === invited.body.user.id)).toBe(false);
    expect((await owner.del(path)).status).toBe(404);
  });

  it.each([
    ['a personal address', { email: 'someone@gmail.com', role: 'developer' }, 422],
    ['an address without a dot after the at sign', { email: 'a@b', role: 'developer' }, 422],
    ['an unknown role', { email: 'x@brindlecove.dev', role: 'superuser' }, 422],
  ])('refuses to invite %s', async (_, body, status) => {
    expect((await owner.post(membersPath(brindlecove), body)).status).toBe(status);
  });

  it('keeps the last owner', async () => {
    const me = await memberByLogin('mquill');
    const demote = await owner.post<ErrorBody>(membersPath(brindlecove), {
      email: me.user.email,
      role: 'admin',
    });
    const remove = await owner.del<ErrorBody>(`${membersPath(brindlecove)}/${me.user.id}`);
    expect([demote.status, remove.status]).toEqual([409, 409]);
    expect(remove.body.error.message).toMatch(/at least one owner/);
    expect((await memberByLogin('mquill')).role).toBe('owner');
  });

  it('lets only an owner remove an owner', async () => {
    // In Corvane Labs the main account is a developer; make it an admin there.
    const store = harness.platform.store;
    const mine = store.memberships
      .in(corvane)
      .find((membership) => store.users.require(membership.user_id).login === 'mquill');
    if (!mine) throw new Error('The main account is not in Corvane Labs');
    mine.role = 'admin';
    const corvaneOwner = await memberByLogin('npetrova', corvane);
    const refused = await owner.del<ErrorBody>(`${membersPath(corvane)}/${corvaneOwner.user.id}`);
    expect(refused.status).toBe(403);
    const reviewer = await memberByLogin('amehta', corvane);
    expect((await owner.del(`${membersPath(corvane)}/${reviewer.user.id}`)).status).toBe(204);
  });

  it('answers a removal in an organization the user does not belong to as missing', async () => {
    const halvard = harness.platform.store.organizations.find((organization) =>
      organization.slug.startsWith('halvard'),
    );
    const someone = harness.platform.store.memberships.in(halvard?.id ?? '')[0];
    const answer = await owner.del(`${membersPath(halvard?.id ?? '')}/${someone?.user_id}`);
    expect(answer.status).toBe(404);
    expect(harness.platform.store.memberships.in(halvard?.id ?? '')).toContain(someone);
  });
});
