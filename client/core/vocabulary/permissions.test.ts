import { describe, expect, it } from 'vitest';
import {
  canAct,
  hasPermission,
  lowestRoleFor,
  normalizeRole,
  Permission,
  PERMISSION_GROUPS,
  Role,
} from '.';

// Columns: owner, admin, maintainer, developer, reviewer, viewer.
const MATRIX: Readonly<Record<Permission, string>> = {
  'repository.read': 'xxxxxx',
  'repository.write': 'xxxx..',
  'repository.admin': 'xx....',
  'branch.create': 'xxxx..',
  'branch.delete': 'xxx...',
  'branch.protect': 'xx....',
  'pull_request.create': 'xxxx..',
  'pull_request.review': 'xxxxx.',
  'pull_request.merge': 'xxx...',
  'deployment.view': 'xxxxxx',
  'deployment.create': 'xxx...',
  'deployment.rollback': 'xx....',
  'environment.view': 'xxxxxx',
  'environment.manage': 'xx....',
  'organization.manage': 'xx....',
  'billing.manage': 'x.....',
};

describe('role model', () => {
  it.each(Permission.values)('grants %s to exactly the roles of the matrix', (permission) => {
    const held = Role.values.map((role) => (hasPermission(role, permission) ? 'x' : '.')).join('');
    expect(held).toBe(MATRIX[permission]);
  });

  it('names as lowest role the least powerful role that holds each permission', () => {
    for (const permission of Permission.values) {
      const holders = Role.values.filter((role) => hasPermission(role, permission));
      // The reviewer's own rule for reviewing makes it the lowest holder there.
      expect(lowestRoleFor(permission)).toBe(holders.at(-1));
    }
  });

  it('lets an unknown role act on everything and a known one only on what it holds', () => {
    expect(Permission.values.every((permission) => canAct(null, permission))).toBe(true);
    expect(canAct('viewer', 'organization.manage')).toBe(false);
    expect(canAct('admin', 'organization.manage')).toBe(true);
  });

  it('groups every permission once, in the fixed order', () => {
    expect(PERMISSION_GROUPS.flatMap((group) => group.permissions)).toEqual(Permission.values);
  });

  it.each([
    [' Admin ', 'admin'],
    ['OWNER', 'owner'],
    ['viewer', 'viewer'],
    ['administrator', null],
    ['', null],
    [null, null],
    ['constructor', null],
  ])('reads the role hint %j as %j', (text, role) => {
    expect(normalizeRole(text)).toBe(role);
  });
});
