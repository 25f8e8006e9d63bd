export const PROJECT_TABS = [
  'overview',
  'repositories',
  'environments',
  'members',
  'settings',
] as const;

export type ProjectTab = (typeof PROJECT_TABS)[number];

export const DEFAULT_PROJECT_TAB: ProjectTab = 'overview';

/** The tab named by the address; a missing or unknown name means the overview. */
export function readProjectTab(value: string | null): ProjectTab {
  return PROJECT_TABS.find((tab) => tab === value) ?? DEFAULT_PROJECT_TAB;
}
