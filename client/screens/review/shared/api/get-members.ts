import { queryOptions, useQuery } from '@tanstack/react-query';
import { listMembers } from '../../../../core/api';
import { queryKeys } from '../../../../core/query';
import type { Uuid } from '../../../../core/records';
import { pageWithItems } from './page-with-items';

const params = { per_page: 100 } as const;

/** The first 100 members of the organization, as the page of the list endpoint. */
export const membersQueryOptions = (organizationId: Uuid | null) =>
  queryOptions({
    queryKey: queryKeys.organizations.members(organizationId ?? 'none', params),
    queryFn: ({ signal }) => pageWithItems(listMembers(organizationId ?? '', params, { signal })),
    staleTime: 60_000,
  });

/** Asked for only while someone is being chosen, and only inside an organization. */
export function useMembers(organizationId: Uuid | null, wanted: boolean) {
  return useQuery({
    ...membersQueryOptions(organizationId),
    enabled: wanted && organizationId !== null,
  });
}
