import { describe, expect, it } from 'vitest';
import type { OrganizationMember, Project } from '@vantor/contract';
import { Role } from '../../../core/vocabulary';
import {
  memberLockReason,
  memberRank,
  myRoleAmong,
  roleOffered,
  searchMembers,
} from './member-rules';
import { editOf, fieldsDiffer, fieldsOf, nameError, slugError } from './settings-rules';

const member = (id: string, role: string, extra: Partial<OrganizationMember['user']> = {}) =>
  ({
    user: { id, name: `Name ${id}`, login: `login-${id}`, email: `${id}@orbis.co`, ...extra },
    role,
    created_at: '2026-01-01T00:00:00Z',
  }) as OrganizationMember;

describe('memberLockReason', () => {
  const cases: [string, Role, OrganizationMember, number, string | null][] = [
    [
      'a developer cannot manage',
      'developer',
      member('u2', 'viewer'),
      1,
      'Changing roles needs the organization.manage permission, which Developer does not hold.',
    ],
    [
      'nobody changes their own role',
      'owner',
      member('me', 'owner'),
      2,
      'You cannot change your own role. Ask another owner or admin.',
    ],
    [
      'a maintainer cannot manage, before any rank question',
      'maintainer',
      member('u2', 'owner'),
      2,
      'Changing roles needs the organization.manage permission, which Maintainer does not hold.',
    ],
    [
      'an admin cannot touch an owner',
      'admin',
      member('u2', 'owner'),
      2,
      'Owner outranks Admin, so this membership is read-only for you.',
    ],
    [
      'the only owner stays an owner',
      'owner',
      member('u2', 'owner'),
      1,
      'An organization must keep at least one owner.',
    ],
    ['with two owners, one may change', 'owner', member('u2', 'owner'), 2, null],
    ['an admin manages a peer', 'admin', member('u2', 'admin'), 1, null],
    ['an admin manages a viewer', 'admin', member('u2', 'viewer'), 1, null],
    ['a role this client does not know ranks last', 'admin', member('u2', 'auditor'), 1, null],
  ];
  it.each(cases)('%s', (_name, myRole, target, ownerCount, reason) => {
    expect(memberLockReason(target, { myRole, myUserId: 'me', ownerCount })).toBe(reason);
  });
});

describe('role ranks and offers', () => {
  it('ranks known roles in order and an unknown one below them all', () => {
    expect(Role.values.map(memberRank)).toEqual([0, 1, 2, 3, 4, 5]);
    expect(memberRank('auditor')).toBe(6);
  });

  it('offers an admin no owner item, except to a member who already is one', () => {
    const offered = (current: string) =>
      Role.values.filter((role) => roleOffered(role, current, 'admin'));
    expect(offered('viewer')).toEqual(['admin', 'maintainer', 'developer', 'reviewer', 'viewer']);
    expect(offered('owner')).toContain('owner');
  });
});

describe('myRoleAmong', () => {
  it.each([
    ['listed', [member('me', 'maintainer')], 'me', 'maintainer'],
    ['not listed', [member('u2', 'owner')], 'me', 'viewer'],
    ['signed out', [member('me', 'owner')], null, 'viewer'],
    ['listed with a role this client does not know', [member('me', 'auditor')], 'me', 'viewer'],
  ])('%s', (_name, members, userId, role) => {
    expect(myRoleAmong(members, userId)).toBe(role);
  });
});

describe('searchMembers', () => {
  const members = [
    member('u1', 'owner', { name: 'Ada Lovelace', login: 'ada' }),
    member('u2', 'reviewer', { name: 'Bo', login: 'bo', email: 'bo@hatch.io' }),
    member('u3', 'viewer', { name: null as unknown as string, login: 'cy' }),
  ];
  it.each([
    ['  ADA ', ['u1']],
    ['hatch.io', ['u2']],
    ['review', ['u2']],
    ['@login', []],
    ['', ['u1', 'u2', 'u3']],
    ['cy', ['u3']],
  ])('%j finds %j', (text, ids) => {
    expect(searchMembers(members, text).map((entry) => entry.user.id)).toEqual(ids);
  });
});

describe('project settings fields', () => {
  const project = {
    id: 'p1',
    name: 'Orbisco',
    slug: 'orbisco',
    description: '',
    organization_id: 'o1',
    created_at: '2026-01-01T00:00:00Z',
  } as Project;
  const start = fieldsOf(project);

  it('starts from the project and differs from it only once edited', () => {
    expect(start).toEqual({ name: 'Orbisco', slug: 'orbisco', description: '' });
    expect(fieldsDiffer(start, project)).toBe(false);
  });

  it('counts blanks added around the name as a change and trims them when saving', () => {
    const fields = { ...start, name: '  Orbisco ' };
    expect(fieldsDiffer(fields, project)).toBe(true);
    expect(nameError(fields)).toBeNull();
    expect(editOf(fields)).toEqual({ name: 'Orbisco', slug: 'orbisco', description: '' });
  });

  it.each([
    ['an empty name', { name: '   ' }, 'A project needs a name.', null],
    ['an empty slug', { slug: '' }, null, 'A slug is required — it is used in URLs and webhooks.'],
    [
      'a slug of only dashes',
      { slug: '-' },
      null,
      'A slug is required — it is used in URLs and webhooks.',
    ],
    [
      'a slug another project has',
      { slug: 'hatch' },
      null,
      'Another project already uses this slug.',
    ],
    ['its own slug', { slug: 'orbisco' }, null, null],
  ])('reports %s', (_name, change, nameProblem, slugProblem) => {
    const fields = { ...start, ...change };
    expect(nameError(fields)).toBe(nameProblem);
    expect(slugError(fields, ['hatch', 'brindle'])).toBe(slugProblem);
  });

  it('sends the slug without the dash left while typing', () => {
    expect(editOf({ ...start, slug: 'orbis-' }).slug).toBe('orbis');
  });
});
