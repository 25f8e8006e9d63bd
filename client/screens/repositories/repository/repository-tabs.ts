export const REPOSITORY_TABS = [
  { id: 'overview', label: 'Overview' },
  { id: 'branches', label: 'Branches' },
  { id: 'commits', label: 'Commits' },
  { id: 'pull-requests', label: 'Pull requests' },
  { id: 'environments', label: 'Environments' },
  { id: 'working-copy', label: 'Working copy' },
  { id: 'settings', label: 'Settings' },
] as const;

export type RepositoryTab = (typeof REPOSITORY_TABS)[number]['id'];
export const REPOSITORY_TAB_IDS: readonly RepositoryTab[] = REPOSITORY_TABS.map((tab) => tab.id);

export const DEFAULT_REPOSITORY_TAB: RepositoryTab = 'overview';
