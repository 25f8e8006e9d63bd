import type { Permission } from './roles';
import { Role } from './roles';

/** Lower is more powerful: owner 0 to viewer 5, in the order of `Role`. */
export function roleRank(role: Role): number {
  return Role.values.indexOf(role);
}

/** Each permission with the least powerful role that holds it. */
const LOWEST_ROLE: Readonly<Record<Permission, Role>> = {
  'repository.read': 'viewer',
  'repository.write': 'developer',
  'repository.admin': 'admin',
  'branch.create': 'developer',
  'branch.delete': 'maintainer',
  'branch.protect': 'admin',
  'pull_request.create': 'developer',
  'pull_request.review': 'reviewer',
  'pull_request.merge': 'maintainer',
  'deployment.view': 'viewer',
  'deployment.create': 'maintainer',
  'deployment.rollback': 'admin',
  'environment.view': 'viewer',
  'environment.manage': 'admin',
  'organization.manage': 'admin',
  'billing.manage': 'owner',
};

/** Permissions under their display headings, in the fixed order. */
export const PERMISSION_GROUPS: readonly {
  readonly label: string;
  readonly permissions: readonly Permission[];
}[] = [
  {
    label: 'Repositories',
    permissions: ['repository.read', 'repository.write', 'repository.admin'],
  },
  { label: 'Branches', permissions: ['branch.create', 'branch.delete', 'branch.protect'] },
  {
    label: 'Pull requests',
    permissions: ['pull_request.create', 'pull_request.review', 'pull_request.merge'],
  },
  {
    label: 'Deployments',
    permissions: ['deployment.view', 'deployment.create', 'deployment.rollback'],
  },
  { label: 'Environments', permissions: ['environment.view', 'environment.manage'] },
  { label: 'Organization', permissions: ['organization.manage', 'billing.manage'] },
];

// Reviewers sit below developers in rank but may review, which a developer's rank alone implies;
// so they get an explicit list instead.
const REVIEWER_HOLDS: ReadonlySet<Permission> = new Set([
  'repository.read',
  'deployment.view',
  'environment.view',
]);

export function lowestRoleFor(permission: Permission): Role {
  return LOWEST_ROLE[permission];
}

export function hasPermission(role: Role, permission: Permission): boolean {
  if (permission === 'pull_request.review') return role !== 'viewer';
  if (role === 'reviewer') return REVIEWER_HOLDS.has(permission);
  return roleRank(role) <= roleRank(LOWEST_ROLE[permission]);
}

/**
 * Whether to offer an action. The platform checks every request, so a role that is not known
 * yet does not hide anything; the server's refusal then explains itself.
 */
export function canAct(role: Role | null, permission: Permission): boolean {
  return role === null || hasPermission(role, permission);
}

/** One of the six roles, from text in any case with blanks around it; else null. */
export function normalizeRole(text: string | null | undefined): Role | null {
  if (typeof text !== 'string') return null;
  const word = text.trim().toLowerCase();
  return Role.has(word) ? word : null;
}
