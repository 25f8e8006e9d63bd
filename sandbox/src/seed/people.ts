import type { Rng } from '../data/prng';
import type { Role } from '@vantor/contract';
import type { User } from '../data/records';
import type { OrganizationRow } from '../data/rows';
import type { Store } from '../data/store';
import type { Account } from '../settings';
import type { SeedClock } from './seed-clock';

export interface People {
  /** The account the run command shows on the sign-in card. */
  user: User;
  /** A read-only account, for permission tests. */
  viewer: User;
  /** The user CI runs and automatic deployments are attributed to. */
  bot: User;
  organizations: {
    brindlecove: OrganizationRow;
    corvane: OrganizationRow;
    halvard: OrganizationRow;
  };
  /** Members of an organization with their roles. */
  membersOf(organizationId: string): { user: User; role: Role }[];
}

const PEOPLE: [login: string, name: string, roleHint: string | null][] = [
  ['mquill', 'Mara Quill', 'Engineering lead'],
  ['ivarga', 'Ines Varga', 'Finance analyst'],
  ['trenn', 'Tobias Renn', 'Staff engineer'],
  ['pnatarajan', 'Priya Natarajan', 'Backend'],
  ['jeklund', 'Jonas Eklund', 'Platform'],
  ['aosei', 'Amara Osei', 'Frontend'],
  ['lferrer', 'Lucía Ferrer', 'SRE'],
  ['kwatanabe', 'Kenji Watanabe', 'Payments'],
  ['slindqvist', 'Sofia Lindqvist', 'Design engineer'],
  ['dvolkov', 'Dmitri Volkov', 'Security'],
  ['hschreiber', 'Hannah Schreiber', 'QA'],
  ['mrossi', 'Mateo Rossi', 'Mobile'],
  ['zhaddad', 'Zainab Haddad', 'Data'],
  ['obrandt', 'Oliver Brandt', 'Infrastructure'],
  ['cmartin', 'Chloé Martin', 'Frontend'],
  ['rcosta', 'Rafael Costa', 'Backend'],
  ['ytanaka', 'Yuki Tanaka', null],
  ['egallagher', 'Eamon Gallagher', 'Contractor'],
  // A profile without a name: every screen falls back to the login.
  ['quietfox', '   ', null],
  ['npetrova', 'Nadia Petrova', 'CTO'],
  ['sokafor', 'Samuel Okafor', 'Engineering manager'],
  ['gholm', 'Greta Holm', 'Backend'],
  ['amehta', 'Arjun Mehta', 'Founder'],
  ['vantor-ci', 'Vantor CI', 'Automation'],
];

const MEMBERS: Record<'brindlecove' | 'corvane' | 'halvard', [string, Role][]> = {
  brindlecove: [
    ['mquill', 'owner'],
    ['trenn', 'admin'],
    ['lferrer', 'admin'],
    ['pnatarajan', 'maintainer'],
    ['jeklund', 'maintainer'],
    ['obrandt', 'maintainer'],
    ['aosei', 'developer'],
    ['kwatanabe', 'developer'],
    ['slindqvist', 'developer'],
    ['mrossi', 'developer'],
    ['cmartin', 'developer'],
    ['rcosta', 'developer'],
    ['ytanaka', 'developer'],
    ['quietfox', 'developer'],
    ['dvolkov', 'reviewer'],
    ['hschreiber', 'reviewer'],
    ['zhaddad', 'viewer'],
    ['egallagher', 'viewer'],
    ['ivarga', 'viewer'],
  ],
  corvane: [
    ['npetrova', 'owner'],
    ['sokafor', 'admin'],
    ['trenn', 'maintainer'],
    ['mquill', 'developer'],
    ['gholm', 'developer'],
    ['amehta', 'reviewer'],
  ],
  halvard: [
    ['amehta', 'owner'],
    ['gholm', 'admin'],
    ['sokafor', 'developer'],
  ],
};

export function seedPeople(
  store: Store,
  rng: Rng,
  clock: SeedClock,
  accounts: { user: Account; viewer: Account },
): People {
  const byLogin = new Map<string, User>();
  PEOPLE.forEach(([login, name, roleHint], index) => {
    const email =
      login === 'mquill'
        ? accounts.user.email
        : login === 'ivarga'
          ? accounts.viewer.email
          : `${login}@${index > 18 ? 'corvane.io' : 'brindlecove.dev'}`;
    const created = clock.daysAgo(rng.int(200, 900));
    const user = store.users.insert({
      id: rng.uuid(),
      login,
      name,
      email,
      avatar_url: '',
      role_hint: roleHint,
      created_at: created,
      updated_at: clock.after(created, rng.int(1, 100) * 86_400_000),
    });
    byLogin.set(login, user);
  });
  const person = (login: string) => byLogin.get(login) as User;

  const organization = (name: string, slug: string, days: number) =>
    store.organizations.insert({
      id: rng.uuid(),
      name,
      slug,
      avatar_url: '',
      created_at: clock.daysAgo(days),
    });
  const organizations = {
    brindlecove: organization('Brindlecove', 'brindlecove-org', 1100),
    corvane: organization('Corvane Labs', 'corvane-labs', 700),
    halvard: organization('Halvard Systems', 'halvard-systems', 400),
  };
  for (const [key, members] of Object.entries(MEMBERS) as [
    keyof typeof MEMBERS,
    [string, Role][],
  ][]) {
    const org = organizations[key];
    for (const [login, role] of members) {
      store.memberships.insert({
        id: rng.uuid(),
        organization_id: org.id,
        user_id: person(login).id,
        role,
        created_at: clock.daysAgo(rng.int(30, 600)),
      });
    }
  }

  return {
    user: person('mquill'),
    viewer: person('ivarga'),
    bot: person('vantor-ci'),
    organizations,
    membersOf: (organizationId) =>
      store.memberships.in(organizationId).map((membership) => ({
        user: store.users.require(membership.user_id),
        role: membership.role,
      })),
  };
}
