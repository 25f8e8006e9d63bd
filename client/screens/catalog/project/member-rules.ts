import type { OrganizationMember, Uuid } from '@vantor/contract';
import { hasPermission, Role, roleRank } from '../../../core/vocabulary';

/** A role this client does not know ranks below every known one. */
export function memberRank(role: string): number {
  return Role.has(role) ? roleRank(role) : Role.values.length;
}

const roleName = (role: string) => Role.label(role as Role) ?? role;

export const canManageProject = (myRole: Role) => hasPermission(myRole, 'organization.manage');

export const projectLockReason = (myRole: Role) =>
  `Editing a project needs the organization.manage permission, which ${roleName(myRole)} does not hold.`;

/** The signed-in user's role among the members; anyone unlisted only views. */
export function myRoleAmong(members: readonly OrganizationMember[], userId: Uuid | null): Role {
  const role = members.find((member) => member.user.id === userId)?.role;
  return role && Role.has(role) ? role : 'viewer';
}

/** Why I may not change this member's role, or null when I may. */
export function memberLockReason(
  member: OrganizationMember,
  context: { myRole: Role; myUserId: Uuid | null; ownerCount: number },
): string | null {
  const { myRole } = context;
  if (!canManageProject(myRole)) {
    return `Changing roles needs the organization.manage permission, which ${roleName(myRole)} does not hold.`;
  }
  if (member.user.id === context.myUserId) {
    return 'You cannot change your own role. Ask another owner or admin.';
  }
  if (memberRank(member.role) < memberRank(myRole)) {
    return `${roleName(member.role)} outranks ${roleName(myRole)}, so this membership is read-only for you.`;
  }
  if (member.role === 'owner' && context.ownerCount <= 1) {
    return 'An organization must keep at least one owner.';
  }
  return null;
}

/** A role above mine cannot be handed out, though a member already holding it keeps it shown. */
export const roleOffered = (role: Role, current: string, myRole: Role) =>
  role === current || roleRank(role) >= roleRank(myRole);

export function searchMembers(
  members: readonly OrganizationMember[],
  text: string,
): OrganizationMember[] {
  const needle = text.trim().toLowerCase();
  if (!needle) return [...members];
  return members.filter((member) =>
    [member.user.name, member.user.login, member.user.email, roleName(member.role)].some(
      (field) => typeof field === 'string' && field.toLowerCase().includes(needle),
    ),
  );
}
