import { describe, expect, it } from 'vitest';
import type { OrganizationMember } from '@vantor/contract';
import type { Role } from '../vocabulary';
import { viewerRoleOf } from './use-viewer-role';

const member = (id: string, role: Role) => ({ user: { id }, role }) as OrganizationMember;
const me = (role_hint: string | null) => ({ id: 'me', role_hint });

describe('viewerRoleOf', () => {
  it.each([
    [
      'the membership',
      [member('other', 'owner'), member('me', 'maintainer')],
      me('owner'),
      'maintainer',
    ],
    [
      'the later of two memberships',
      [member('me', 'viewer'), member('me', 'admin')],
      me(null),
      'admin',
    ],
    ['the role hint without a membership', [member('other', 'owner')], me(' Admin '), 'admin'],
    ['the role hint before the list arrives', undefined, me('reviewer'), 'reviewer'],
    ['nothing for an unknown hint', [], me('superuser'), null],
  ] as const)('takes %s', (_, members, user, role) => {
    expect(viewerRoleOf(members, user)).toBe(role);
  });

  it('knows no role without a signed-in user', () => {
    expect(viewerRoleOf([member('me', 'owner')], null)).toBeNull();
  });
});
