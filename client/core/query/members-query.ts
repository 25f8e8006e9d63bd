import { useQuery } from '@tanstack/react-query';
import type { Uuid } from '@vantor/contract';
import { memberListQuery } from './resource-queries';

/**
 * The first 100 members of the organization, as the page of the list endpoint; asked for only
 * while someone is being chosen, and only inside an organization.
 */
export function useMembers(organizationId: Uuid | null, wanted: boolean) {
  return useQuery({
    ...memberListQuery(organizationId ?? 'none', { per_page: 100 }),
    staleTime: 60_000,
    enabled: wanted && organizationId !== null,
  });
}
