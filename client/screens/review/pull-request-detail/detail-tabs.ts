export const DETAIL_TABS = [
  { id: 'overview', label: 'Overview' },
  { id: 'files', label: 'Files' },
  { id: 'commits', label: 'Commits' },
  { id: 'checks', label: 'Checks' },
  { id: 'reviews', label: 'Reviews' },
  { id: 'deployments', label: 'Deployments' },
] as const;

export type DetailTab = (typeof DETAIL_TABS)[number]['id'];

export const DEFAULT_TAB: DetailTab = 'files';
export const DETAIL_TAB_IDS: readonly DetailTab[] = DETAIL_TABS.map((tab) => tab.id);
