import { useQuery } from '@tanstack/react-query';
import {
  branchesQuery,
  repositoryPullRequestsQuery,
  repositoryQuery,
} from '../../../../core/query';
import type { Uuid } from '@vantor/contract';
import { CONTEXT_FRESH_MS } from './get-pull-request';

export function useRepository(id: Uuid | undefined) {
  return useQuery({
    ...repositoryQuery(id ?? 'none'),
    // A repository the server no longer has shows as one not known yet.
    select: (repository) => repository ?? undefined,
    staleTime: CONTEXT_FRESH_MS,
    enabled: Boolean(id),
  });
}

/** The first 100 branches of the repository, for the merge rules and the branch deletion. */
export function useRepositoryBranches(id: Uuid | undefined) {
  return useQuery({
    ...branchesQuery(id || 'none'),
    staleTime: CONTEXT_FRESH_MS,
    enabled: Boolean(id),
  });
}

const HUNDRED = { per_page: 100 } as const;

/** The repository's pull requests, from which the label editor learns the labels in use. */
export function useRepositoryPullRequests(repositoryId: Uuid, wanted: boolean) {
  return useQuery({
    ...repositoryPullRequestsQuery(repositoryId, HUNDRED),
    staleTime: CONTEXT_FRESH_MS,
    enabled: wanted && repositoryId !== '',
  });
}
