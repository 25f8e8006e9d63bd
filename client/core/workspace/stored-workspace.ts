import { z } from 'zod';
import {
  INITIAL_SLUGS,
  MAX_RECENT_REPOS,
  NO_IDS,
  NO_SLUGS,
  type RecentRepo,
  type WorkspaceIds,
  type WorkspaceSlugs,
} from './workspace-selection';

export const WORKSPACE_STORE_VERSION = 2;

// A damaged member reads as null rather than discarding the whole choice.
const optionalText = z.string().nullable().catch(null);

const idsSchema: z.ZodType<WorkspaceIds> = z.object({
  organizationId: optionalText,
  projectId: optionalText,
  repositoryId: optionalText,
  branch: optionalText,
});

const slugsSchema: z.ZodType<WorkspaceSlugs> = z.object({
  organization: optionalText,
  project: optionalText,
  repository: optionalText,
});

const recentRepoSchema = z.object({
  id: z.string(),
  name: z.string(),
  fullName: z.string(),
  projectId: z.string(),
  visitedAt: z.string(),
});

/** Entries that are not recent repositories are dropped; the rest keep their order. */
const recentReposSchema: z.ZodType<readonly RecentRepo[]> = z
  .array(z.unknown())
  .transform((entries) =>
    entries.flatMap((entry) => {
      const parsed = recentRepoSchema.safeParse(entry);
      return parsed.success ? [parsed.data] : [];
    }),
  )
  .transform((entries) => entries.slice(0, MAX_RECENT_REPOS));

/** The persisted fields and the form each must have. */
export const storedWorkspaceFields = {
  preferred: idsSchema,
  preferredSlugs: slugsSchema,
  recentRepos: recentReposSchema,
};

function textOrNull(value: unknown): string | null {
  return typeof value === 'string' ? value : null;
}

/** Turns a stored workspace of another version into the current form. */
export function migrateStoredWorkspace(state: unknown, version: number): unknown {
  const stored: Record<string, unknown> =
    typeof state === 'object' && state !== null ? (state as Record<string, unknown>) : {};
  if (version > WORKSPACE_STORE_VERSION) {
    return {
      preferred: stored.preferred ?? NO_IDS,
      preferredSlugs: stored.preferredSlugs ?? NO_SLUGS,
      recentRepos: stored.recentRepos ?? [],
    };
  }
  // The earlier form kept the current ids at the top level.
  return {
    preferred: {
      organizationId: textOrNull(stored.organizationId),
      projectId: textOrNull(stored.projectId),
      repositoryId: textOrNull(stored.repositoryId),
      branch: textOrNull(stored.branch),
    },
    preferredSlugs: INITIAL_SLUGS,
    recentRepos: stored.recentRepos ?? [],
  };
}
