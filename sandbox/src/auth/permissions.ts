import type { Role } from '@vantor/contract';

const RANK: Record<Role, number> = {
  owner: 0,
  admin: 1,
  maintainer: 2,
  developer: 3,
  reviewer: 4,
  viewer: 5,
};

/** Each permission with the least powerful role that holds it, and what it allows. */
const PERMISSIONS = {
  'repository.read': { lowest: 'viewer', allows: 'reading repositories' },
  'repository.write': { lowest: 'developer', allows: 'changing repositories' },
  'repository.admin': { lowest: 'admin', allows: 'adding repositories' },
  'branch.create': { lowest: 'developer', allows: 'creating branches' },
  'branch.delete': { lowest: 'maintainer', allows: 'deleting branches' },
  'branch.protect': { lowest: 'admin', allows: 'protecting branches' },
  'pull_request.create': { lowest: 'developer', allows: 'opening and editing pull requests' },
  'pull_request.review': { lowest: 'reviewer', allows: 'reviewing and commenting' },
  'pull_request.merge': { lowest: 'maintainer', allows: 'merging pull requests' },
  'deployment.view': { lowest: 'viewer', allows: 'viewing deployments' },
  'deployment.create': { lowest: 'maintainer', allows: 'starting and cancelling deployments' },
  'deployment.rollback': { lowest: 'admin', allows: 'rolling deployments back' },
  'environment.view': { lowest: 'viewer', allows: 'viewing environments' },
  'environment.manage': { lowest: 'admin', allows: 'managing environments and targets' },
  'organization.manage': { lowest: 'admin', allows: 'managing the organization' },
  'billing.manage': { lowest: 'owner', allows: 'managing billing' },
} as const satisfies Record<string, { lowest: Role; allows: string }>;

export type Permission = keyof typeof PERMISSIONS;

const REVIEWER_PERMISSIONS: readonly Permission[] = [
  'repository.read',
  'deployment.view',
  'environment.view',
  'pull_request.review',
];

export function hasPermission(role: Role, permission: Permission): boolean {
  if (permission === 'pull_request.review') return role !== 'viewer';
  if (role === 'reviewer') return REVIEWER_PERMISSIONS.includes(permission);
  return RANK[role] <= RANK[PERMISSIONS[permission].lowest];
}

export function whatPermissionAllows(permission: Permission): string {
  return PERMISSIONS[permission].allows;
}
