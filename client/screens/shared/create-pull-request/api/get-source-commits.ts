import { useQuery } from '@tanstack/react-query';
import { listCommits } from '../../../../core/api';
import { queryKeys } from '../../../../core/query';
import type { Uuid } from '../../../../core/records';
import { pageWithItems } from '../../../../core/query/page-with-items';

/** The newest 100 commits of a branch, as the page of the list endpoint. */
export function useSourceCommits(
  repositoryId: Uuid | null,
  branch: string | null,
  enabled: boolean,
) {
  const params = { branch: branch ?? undefined, per_page: 100 } as const;
  return useQuery({
    queryKey: queryKeys.repositories.commits(repositoryId ?? 'none', params),
    queryFn: ({ signal }) =>
      pageWithItems(
        listCommits(repositoryId ?? '', { branch: branch ?? '', per_page: 100 }, { signal }),
      ),
    enabled: enabled && repositoryId !== null && branch !== null,
  });
}
