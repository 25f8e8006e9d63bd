import type { Invitation } from '../../../core/stores';
import type { OrganizationMember, Uuid } from '@vantor/contract';
import { canAct, type Role } from '../../../core/vocabulary';

/** One row per person: a later entry replaces an earlier one but keeps its place. */
export function uniqueMembers(members: readonly OrganizationMember[]): OrganizationMember[] {
  const byUser = new Map<Uuid, OrganizationMember>();
  for (const member of members) byUser.set(member.user.id, member);
  return [...byUser.values()];
}

const INVITATION_EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** The trimmed address, or null when it cannot be an address. */
export function invitationAddress(text: string): string | null {
  const address = text.trim();
  return INVITATION_EMAIL.test(address) ? address : null;
}

/** A prefix, "_" and 16 lower-case hexadecimal digits from 8 random bytes. */
export function randomRecordId(prefix: string): string {
  const bytes = new Uint8Array(8);
  if (typeof crypto !== 'undefined' && typeof crypto.getRandomValues === 'function') {
    crypto.getRandomValues(bytes);
  } else {
    for (let i = 0; i < bytes.length; i++) bytes[i] = Math.floor(Math.random() * 256);
  }
  return `${prefix}_${Array.from(bytes, (byte) => byte.toString(16).padStart(2, '0')).join('')}`;
}

export function newInvitation(email: string, role: Role, now: Date): Invitation {
  return {
    id: randomRecordId('inv'),
    email,
    role,
    invitedAt: now.toISOString(),
    status: 'pending',
  };
}

export function resendInvitation(
  invitations: readonly Invitation[],
  id: string,
  now: Date,
): readonly Invitation[] {
  return invitations.map((invitation) =>
    invitation.id === id && invitation.status === 'pending'
      ? { ...invitation, invitedAt: now.toISOString() }
      : invitation,
  );
}

export function revokeInvitation(invitations: readonly Invitation[], id: string) {
  return invitations.map((invitation) =>
    invitation.id === id ? { ...invitation, status: 'revoked' as const } : invitation,
  );
}

export const MANAGE_MEMBERS_REASON = 'Managing members needs the organization.manage permission.';
export const INVITE_REASON = 'Inviting members needs the organization.manage permission.';
const OWNER_ONLY_REASON = 'Only an owner can change or remove an owner.';

/**
 * Why the viewer may not change or remove this member, or null when they may. The platform
 * checks the same rules; a role not known yet hides nothing and lets the server answer.
 */
export function memberActionReason(viewer: Role | null, member: OrganizationMember): string | null {
  if (viewer === null) return null;
  if (!canAct(viewer, 'organization.manage')) return MANAGE_MEMBERS_REASON;
  if (member.role === 'owner' && viewer !== 'owner') return OWNER_ONLY_REASON;
  return null;
}

/** Only an owner makes someone an owner. */
export const canGrantOwner = (viewer: Role | null) => viewer === null || viewer === 'owner';
