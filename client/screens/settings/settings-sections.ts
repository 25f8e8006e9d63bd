export const SETTINGS_GROUPS = ['Personal', 'Workspace', 'Product'] as const;
export type SettingsGroup = (typeof SETTINGS_GROUPS)[number];

export const SETTINGS_SECTIONS = [
  {
    id: 'profile',
    label: 'Profile',
    description: 'Your name, email address, avatar and timezone.',
    group: 'Personal',
  },
  {
    id: 'appearance',
    label: 'Appearance',
    description: 'Theme, density, diff defaults and interface size.',
    group: 'Personal',
  },
  {
    id: 'git',
    label: 'Git',
    description: 'Clone location, commit identity, signing and the git backend.',
    group: 'Personal',
  },
  {
    id: 'notifications',
    label: 'Notifications',
    description: 'Choose which events reach you, and where.',
    group: 'Personal',
  },
  {
    id: 'keyboard',
    label: 'Keyboard',
    description: 'Every shortcut registered by the application.',
    group: 'Personal',
  },
  {
    id: 'github',
    label: 'GitHub',
    description: 'OAuth connection, granted scopes and app installations.',
    group: 'Workspace',
  },
  {
    id: 'organization',
    label: 'Organization',
    description: 'Profile, members, invitations and the permission matrix.',
    group: 'Workspace',
  },
  {
    id: 'security',
    label: 'Security',
    description: 'Sessions, API keys and the audit log.',
    group: 'Workspace',
  },
  {
    id: 'secrets',
    label: 'Secrets',
    description: 'Encrypted values scoped to the org, a project or an environment.',
    group: 'Workspace',
  },
  {
    id: 'about',
    label: 'About',
    description: 'Version, runtime, update channel and links.',
    group: 'Product',
  },
] as const satisfies readonly {
  id: string;
  label: string;
  description: string;
  group: SettingsGroup;
}[];

export type SettingsSectionInfo = (typeof SETTINGS_SECTIONS)[number];
export type SettingsSectionId = SettingsSectionInfo['id'];

// Menus, shortcuts and older links name sections by other words; they still land somewhere sensible.
const ALIASES: Readonly<Record<string, SettingsSectionId>> = {
  general: 'profile',
  account: 'profile',
  user: 'profile',
  members: 'organization',
  org: 'organization',
  integrations: 'github',
  shortcuts: 'keyboard',
  audit: 'security',
};

/** The section a path names, by id or alias in any case; anything else is the profile. */
export function resolveSettingsSection(param: string | null | undefined): SettingsSectionInfo {
  const word = (param ?? '').trim().toLowerCase();
  const id = Object.hasOwn(ALIASES, word) ? ALIASES[word] : word;
  return SETTINGS_SECTIONS.find((section) => section.id === id) ?? SETTINGS_SECTIONS[0];
}
