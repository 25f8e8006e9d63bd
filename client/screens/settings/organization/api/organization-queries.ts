import { queryOptions } from '@tanstack/react-query';
import { listMembers } from '../../../../core/api';
import { itemsOf, queryKeys, useOrganizations } from '../../../../core/query';
import type { Organization, Uuid } from '../../../../core/records';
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

export const memberListQuery = (organizationId: Uuid, q: string) => {
  const search = q === '' ? {} : { q };
  return queryOptions({
    queryKey: queryKeys.organizations.members(organizationId, search),
    queryFn: async ({ signal }) =>
      itemsOf(await listMembers(organizationId, { ...search, per_page: 100 }, { signal })),
  });
};
