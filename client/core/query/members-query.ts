import { queryOptions, useQuery } from '@tanstack/react-query';
import { listMembers } from '../api/endpoints';
import type { Uuid } from '../records';
import { queryKeys } from './query-keys';
import { itemsOf } from './shared-queries';

const params = { per_page: 100 } as const;

/** The first 100 members of the organization, as the page of the list endpoint. */
export const membersQueryOptions = (organizationId: Uuid | null) =>
  queryOptions({
    queryKey: queryKeys.organizations.members(organizationId ?? 'none', params),
    queryFn: async ({ signal }) => {
      const page = await listMembers(organizationId ?? '', params, { signal });
      itemsOf(page);
      return page;
    },
    staleTime: 60_000,
  });

/** Asked for only while someone is being chosen, and only inside an organization. */
export function useMembers(organizationId: Uuid | null, wanted: boolean) {
  return useQuery({
    ...membersQueryOptions(organizationId),
    enabled: wanted && organizationId !== null,
  });
}
