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

/** The tab named by the address; a missing or unknown name means the overview. */
export function readRepositoryTab(value: string | null): RepositoryTab {
  return REPOSITORY_TABS.find((tab) => tab.id === value)?.id ?? 'overview';
}
