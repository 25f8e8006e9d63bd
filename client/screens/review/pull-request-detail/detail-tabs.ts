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

/** The tab named by the address; a missing or unknown name means the files. */
export function readTab(value: string | null): DetailTab {
  return DETAIL_TABS.find((tab) => tab.id === value)?.id ?? DEFAULT_TAB;
}
