import { useQuery } from '@tanstack/react-query';
import { repositoryCommitsQuery } from '../../../../core/query';
import type { Uuid } from '@vantor/contract';

/** The newest 100 commits of a branch, as the page of the list endpoint. */
export function useSourceCommits(
  repositoryId: Uuid | null,
  branch: string | null,
  enabled: boolean,
) {
  return useQuery({
    ...repositoryCommitsQuery(repositoryId ?? 'none', { branch: branch ?? '', per_page: 100 }),
    enabled: enabled && repositoryId !== null && branch !== null,
  });
}
