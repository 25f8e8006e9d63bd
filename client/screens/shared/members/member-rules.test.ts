import { describe, expect, it } from 'vitest';
import type { OrganizationMember } from '@vantor/contract';
import {
  canGrantOwner,
  invitationAddress,
  memberActionReason,
  newInvitation,
  randomRecordId,
  resendInvitation,
  revokeInvitation,
  uniqueMembers,
} from './member-rules';

const member = (id: string, name: string, role: OrganizationMember['role']) =>
  ({
    user: { id, name, login: id },
    role,
    created_at: '2026-01-01T00:00:00Z',
  }) as OrganizationMember;

describe('uniqueMembers', () => {
  it('keeps one row per user with the later entry’s data in the first entry’s place', () => {
    const rows = uniqueMembers([
      member('u1', 'Ada', 'viewer'),
      member('u2', 'Bo', 'developer'),
      member('u1', 'Ada Lovelace', 'admin'),
    ]);
    expect(rows.map((row) => [row.user.id, row.user.name, row.role])).toEqual([
      ['u1', 'Ada Lovelace', 'admin'],
      ['u2', 'Bo', 'developer'],
    ]);
  });
});

describe('invitationAddress', () => {
  it.each([
    [' a@b.c ', 'a@b.c'],
    ['new.hire@brindlecove.dev', 'new.hire@brindlecove.dev'],
    ['a@bc', null],
    ['a@b.', null],
    ['@b.c', null],
    ['a b@c.d', null],
    ['a@@b.c', null],
    ['', null],
  ])('reads %j as %j', (text, address) => {
    expect(invitationAddress(text)).toBe(address);
  });
});

describe('invitations', () => {
  const at = new Date('2026-03-01T10:00:00Z');
  const later = new Date('2026-03-02T09:30:00Z');

  it('makes ids of a prefix and 16 hexadecimal digits', () => {
    expect(randomRecordId('inv')).toMatch(/^inv_[0-9a-f]{16}$/);
    expect(randomRecordId('inv')).not.toBe(randomRecordId('inv'));
  });

  it('resends only a pending invitation and revokes by id', () => {
    const pending = newInvitation('a@b.c', 'developer', at);
    const other = newInvitation('d@e.f', 'viewer', at);
    const resent = resendInvitation([pending, other], pending.id, later);
    expect(resent[0]).toMatchObject({ invitedAt: later.toISOString(), status: 'pending' });
    expect(resent[1]).toBe(other);

    const revoked = revokeInvitation(resent, pending.id);
    expect(revoked[0]?.status).toBe('revoked');
    expect(resendInvitation(revoked, pending.id, at)[0]?.invitedAt).toBe(later.toISOString());
  });
});

describe('member actions', () => {
  it.each([
    [null, 'owner', null],
    ['owner', 'owner', null],
    ['owner', 'developer', null],
    ['admin', 'developer', null],
    ['admin', 'owner', 'Only an owner can change or remove an owner.'],
    ['maintainer', 'viewer', 'Managing members needs the organization.manage permission.'],
    ['viewer', 'viewer', 'Managing members needs the organization.manage permission.'],
  ] as const)('a viewer who is %s acting on a member who is %s: %j', (viewer, role, reason) => {
    expect(memberActionReason(viewer, member('u', 'Ada', role))).toBe(reason);
  });

  it('lets only an owner, or a role not known yet, grant the owner role', () => {
    expect([null, 'owner', 'admin', 'viewer'].map((role) => canGrantOwner(role as never))).toEqual([
      true,
      true,
      false,
      false,
    ]);
  });
});
