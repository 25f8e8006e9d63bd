export const PROJECT_TABS = [
  'overview',
  'repositories',
  'environments',
  'members',
  'settings',
] as const;

export type ProjectTab = (typeof PROJECT_TABS)[number];

export const DEFAULT_PROJECT_TAB: ProjectTab = 'overview';
