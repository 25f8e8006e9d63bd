import type { Branch, Organization, Project, Repository, Uuid } from '@vantor/contract';
import { NO_IDS, NO_SLUGS, type WorkspaceIds, type WorkspaceSlugs } from './workspace-selection';

/** Where the resolution reads the server's organizations, projects, repositories and branches. */
export interface WorkspaceSources {
  organizations(): Promise<readonly Organization[]>;
  projects(organizationId: Uuid): Promise<readonly Project[]>;
  repositories(projectId: Uuid): Promise<readonly Repository[]>;
  branches(repositoryId: Uuid): Promise<readonly Branch[]>;
}

export interface Resolution {
  readonly ids: WorkspaceIds;
  readonly slugs: WorkspaceSlugs;
  readonly status: 'ready' | 'empty';
}

/**
 * The remembered item by id, else by its slug or name, else the first: a choice survives a
 * server re-seeded with new ids, and a first start lands on the preferred slugs.
 */
export function pickPreferred<T extends { readonly id: Uuid }>(
  items: readonly T[],
  id: Uuid | null,
  name: string | null,
  nameOf: (item: T) => string,
): T | undefined {
  return (
    (id === null ? undefined : items.find((item) => item.id === id)) ??
    (name === null ? undefined : items.find((item) => nameOf(item) === name)) ??
    items[0]
  );
}

/** The remembered branch if it still exists, else the default branch if it exists, else the first. */
export function pickBranch(
  branches: readonly Pick<Branch, 'name'>[],
  remembered: string | null,
  defaultBranch: string,
): string | null {
  const exists = (name: string | null) =>
    name !== null && branches.some((branch) => branch.name === name);
  if (exists(remembered)) return remembered;
  if (exists(defaultBranch)) return defaultBranch;
  return branches[0]?.name ?? null;
}

/** Resolves a remembered choice against the server; fails when any read fails. */
export async function resolveWorkspace(
  preferred: WorkspaceIds,
  slugs: WorkspaceSlugs,
  sources: WorkspaceSources,
): Promise<Resolution> {
  const organization = pickPreferred(
    await sources.organizations(),
    preferred.organizationId,
    slugs.organization,
    (item) => item.slug,
  );
  if (!organization) return { ids: NO_IDS, slugs: NO_SLUGS, status: 'empty' };

  const project = pickPreferred(
    await sources.projects(organization.id),
    preferred.projectId,
    slugs.project,
    (item) => item.slug,
  );
  if (!project) {
    return {
      ids: { ...NO_IDS, organizationId: organization.id },
      slugs: { ...NO_SLUGS, organization: organization.slug },
      status: 'empty',
    };
  }

  const repository = pickPreferred(
    await sources.repositories(project.id),
    preferred.repositoryId,
    slugs.repository,
    (item) => item.name,
  );
  const branch = repository
    ? pickBranch(await sources.branches(repository.id), preferred.branch, repository.default_branch)
    : null;

  return {
    ids: {
      organizationId: organization.id,
      projectId: project.id,
      repositoryId: repository?.id ?? null,
      branch,
    },
    slugs: {
      organization: organization.slug,
      project: project.slug,
      repository: repository?.name ?? null,
    },
    status: 'ready',
  };
}
