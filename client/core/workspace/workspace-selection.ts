import type { Uuid } from '@vantor/contract';

/** Which organization, project, repository and branch the user works in. */
export interface WorkspaceIds {
  readonly organizationId: Uuid | null;
  readonly projectId: Uuid | null;
  readonly repositoryId: Uuid | null;
  readonly branch: string | null;
}

/** Slugs (and the repository's name) of a choice: they outlive ids when a server is re-seeded. */
export interface WorkspaceSlugs {
  readonly organization: string | null;
  readonly project: string | null;
  readonly repository: string | null;
}

export type WorkspaceStatus = 'unresolved' | 'resolving' | 'ready' | 'empty' | 'failed';

export interface RecentRepo {
  readonly id: Uuid;
  readonly name: string;
  readonly fullName: string;
  readonly projectId: Uuid;
  /** ISO-8601. */
  readonly visitedAt: string;
}

export const NO_IDS: WorkspaceIds = {
  organizationId: null,
  projectId: null,
  repositoryId: null,
  branch: null,
};

export const NO_SLUGS: WorkspaceSlugs = { organization: null, project: null, repository: null };

/** Where a first start lands. */
export const INITIAL_SLUGS: WorkspaceSlugs = {
  organization: 'brindlecove-org',
  project: 'orbisco',
  repository: 'orbisco',
};

export const MAX_RECENT_REPOS = 8;
