import { ROLES } from '@vantor/contract';
import { defineLabels, defineValues, type ValueOf } from './enumeration';

/** Organization roles, from most to least powerful. */
export const Role = defineLabels(ROLES, {
  owner: 'Owner',
  admin: 'Admin',
  maintainer: 'Maintainer',
  developer: 'Developer',
  reviewer: 'Reviewer',
  viewer: 'Viewer',
});
export type Role = ValueOf<typeof Role>;

export const Permission = defineValues([
  'repository.read',
  'repository.write',
  'repository.admin',
  'branch.create',
  'branch.delete',
  'branch.protect',
  'pull_request.create',
  'pull_request.review',
  'pull_request.merge',
  'deployment.view',
  'deployment.create',
  'deployment.rollback',
  'environment.view',
  'environment.manage',
  'organization.manage',
  'billing.manage',
]);
export type Permission = ValueOf<typeof Permission>;
