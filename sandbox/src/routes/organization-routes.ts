import { randomUUID } from 'node:crypto';
import { z } from 'zod';
import { memberOf } from '../data/present';
import { ROLES, type Role } from '@vantor/contract';
import type { Platform } from '../domain/platform';
import { ApiFailure } from '../http/api-failure';
import { matchesText, pageOf } from '../http/query';
import { created, noContent, ok } from '../http/reply';
import { parseBody } from '../http/request-body';
import { route, type Route } from '../http/router';
import type { MembershipRow } from '../data/rows';

const RANK = Object.fromEntries(ROLES.map((role, index) => [role, index])) as Record<Role, number>;

/** Providers of personal addresses; invitations go to work addresses only. */
const PERSONAL_DOMAINS = [
  'gmail.com',
  'googlemail.com',
  'yahoo.com',
  'hotmail.com',
  'outlook.com',
  'live.com',
  'icloud.com',
  'aol.com',
  'proton.me',
  'protonmail.com',
  'gmx.de',
  'web.de',
];

const invitation = z.object({
  email: z
    .string()
    .trim()
    .toLowerCase()
    .max(320)
    .regex(/^[^\s@]+@[^\s@]+\.[^\s@]+$/, 'must be an e-mail address'),
  role: z.enum(ROLES),
});

export function organizationRoutes(platform: Platform): Route[] {
  const { store, access, feed } = platform;

  const membersOf = (organizationId: string) =>
    store.memberships
      .in(organizationId)
      .sort(
        (a, b) =>
          RANK[a.role] - RANK[b.role] ||
          store.users.require(a.user_id).login.localeCompare(store.users.require(b.user_id).login),
      );

  return [
    route('GET', '/organizations', ({ user, query }) => {
      const mine = access.organizationIdsOf(user.id);
      const q = query.text('q');
      const organizations = store.organizations
        .filter(
          (organization) =>
            mine.has(organization.id) && matchesText(q, organization.name, organization.slug),
        )
        .sort((a, b) => a.name.localeCompare(b.name));
      return ok(pageOf(organizations, query));
    }),

    route('GET', '/organizations/:id', ({ user, params }) =>
      ok(access.organization(user, params.id ?? '')),
    ),

    route('GET', '/organizations/:id/members', ({ user, params, query }) => {
      const organization = access.organization(user, params.id ?? '');
      const q = query.text('q');
      const role = query.list('role', ROLES);
      const members = membersOf(organization.id).filter((membership) => {
        const member = store.users.require(membership.user_id);
        return (
          (!role || role.includes(membership.role)) &&
          matchesText(q, member.name, member.login, member.email, membership.role)
        );
      });
      return ok(pageOf(members, query, (membership) => memberOf(store, membership)));
    }),

    // Invites an address, or changes the role of someone who is already a member.
    route('POST', '/organizations/:id/members', ({ user, params, body, actor }) => {
      const organization = access.organization(user, params.id ?? '');
      access.demand(user, organization.id, 'organization.manage');
      const { email, role } = parseBody(invitation, body);
      const domain = email.split('@')[1] ?? '';
      if (PERSONAL_DOMAINS.includes(domain)) {
        throw ApiFailure.invalid(
          `Personal addresses such as ${domain} are not accepted: invite a work address.`,
        );
      }
      const myRole = access.roleIn(user.id, organization.id);
      const invitee = store.users.find((candidate) => candidate.email.toLowerCase() === email);
      const existing = invitee
        ? store.memberships.in(organization.id).find((m) => m.user_id === invitee.id)
        : undefined;
      if ((role === 'owner' || existing?.role === 'owner') && myRole !== 'owner') {
        throw ApiFailure.forbidden(
          'Only an owner can make someone an owner or change an owner’s role.',
        );
      }
      if (existing) {
        const owners = store.memberships.in(organization.id).filter((m) => m.role === 'owner');
        if (existing.role === 'owner' && role !== 'owner' && owners.length === 1) {
          throw ApiFailure.conflict(`${organization.name} needs at least one owner.`);
        }
        existing.role = role;
        feed.audit(organization.id, actor, 'organization.member.role_change', {
          type: 'member',
          id: existing.user_id,
        });
        return ok(memberOf(store, existing));
      }
      const now = platform.now().toISOString();
      const member =
        invitee ??
        store.users.insert({
          id: randomUUID(),
          login: uniqueLogin(platform, email),
          name: '',
          email,
          avatar_url: '',
          role_hint: null,
          created_at: now,
          updated_at: now,
        });
      const membership: MembershipRow = store.memberships.insert({
        id: randomUUID(),
        organization_id: organization.id,
        user_id: member.id,
        role,
        created_at: now,
      });
      feed.audit(organization.id, actor, 'organization.member.invite', {
        type: 'member',
        id: member.id,
      });
      return created(memberOf(store, membership));
    }),

    // Ends a membership; the account itself stays, as it may belong to other organizations.
    route('DELETE', '/organizations/:id/members/:userId', ({ user, params, actor }) => {
      const organization = access.organization(user, params.id ?? '');
      access.demand(user, organization.id, 'organization.manage');
      const memberships = store.memberships.in(organization.id);
      const membership = memberships.find((m) => m.user_id === params.userId);
      if (!membership) {
        throw ApiFailure.notFound(`No member of ${organization.name} has the id ${params.userId}.`);
      }
      if (membership.role === 'owner') {
        if (access.roleIn(user.id, organization.id) !== 'owner') {
          throw ApiFailure.forbidden('Only an owner can remove an owner.');
        }
        if (memberships.filter((m) => m.role === 'owner').length === 1) {
          throw ApiFailure.conflict(`${organization.name} needs at least one owner.`);
        }
      }
      store.memberships.delete(membership.id);
      feed.audit(organization.id, actor, 'organization.member.remove', {
        type: 'member',
        id: membership.user_id,
      });
      return noContent();
    }),
  ];
}

function uniqueLogin(platform: Platform, email: string): string {
  const base =
    (email.split('@')[0] ?? 'member')
      .toLowerCase()
      .replace(/[^a-z0-9-]+/g, '-')
      .replace(/^-+|-+$/g, '') || 'member';
  let login = base;
  for (let n = 2; platform.store.users.find((user) => user.login === login); n++)
    login = `${base}${n}`;
  return login;
}
