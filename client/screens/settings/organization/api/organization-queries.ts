import { queryOptions } from '@tanstack/react-query';
import { itemsOf, memberListQuery, useOrganizations } from '../../../../core/query';
import type { Organization, Uuid } from '@vantor/contract';
import { useWorkspaceStore } from '../../../../core/workspace';

/** The workspace organization among the user's organizations, else the first of them. */
export function useSettingsOrganization() {
  const organizations = useOrganizations();
  const workspaceId = useWorkspaceStore((state) => state.organizationId);
  const list = organizations.data;
  const organization: Organization | null =
    list?.find((candidate) => candidate.id === workspaceId) ?? list?.[0] ?? null;
  return { query: organizations, organization };
}

/** The first 100 members matching the search text (every member when it is empty). */
export const membersMatchingQuery = (organizationId: Uuid, q: string) =>
  queryOptions({
    ...memberListQuery(organizationId, { ...(q === '' ? {} : { q }), per_page: 100 }),
    select: (page) => itemsOf(page),
  });
