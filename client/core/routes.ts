import type { Uuid } from '@vantor/contract';

/** The settings sections that menus and the palette offer, in their order. */
export const settingsSections = [
  { id: 'general', label: 'General' },
  { id: 'appearance', label: 'Appearance' },
  { id: 'account', label: 'Account' },
  { id: 'members', label: 'Members' },
  { id: 'integrations', label: 'Integrations' },
  { id: 'notifications', label: 'Notifications' },
  { id: 'keyboard', label: 'Keyboard' },
  { id: 'about', label: 'About' },
] as const;

export type SettingsSection = (typeof settingsSections)[number]['id'];

/** The label of a settings section, or null for a section that does not exist. */
export function settingsSectionLabel(section: string): string | null {
  return settingsSections.find((entry) => entry.id === section)?.label ?? null;
}

// Ids come from the server; encoding keeps a strange one from reaching another route.
const segment = (id: string) => encodeURIComponent(id);

/** Path builders: screens and menus never write a path by hand. */
export const routes = {
  dashboard: () => '/',
  projects: () => '/projects',
  project: (id: Uuid) => `/projects/${segment(id)}`,
  repositories: () => '/repositories',
  repository: (id: Uuid) => `/repositories/${segment(id)}`,
  pullRequests: () => '/pull-requests',
  pullRequest: (id: Uuid) => `/pull-requests/${segment(id)}`,
  issues: () => '/issues',
  reviews: () => '/reviews',
  deployments: () => '/deployments',
  deployment: (id: Uuid) => `/deployments/${segment(id)}`,
  environments: () => '/environments',
  activity: () => '/activity',
  /** Any text, so that a section named in a link is opened (and reported) by the settings. */
  settings: (section: string = 'general') => `/settings/${segment(section)}`,
} as const;

/** A repository route that shows one branch. */
export function repositoryBranchRoute(id: Uuid, branch: string): string {
  return `${routes.repository(id)}?branch=${encodeURIComponent(branch)}`;
}
