import { useQuery } from '@tanstack/react-query';
import {
  environmentListQuery,
  repositoryCommitsQuery,
  repositoryPullRequestsQuery,
  repositoryQuery,
} from '../../../../core/query';
import type { Uuid } from '@vantor/contract';

const HUNDRED = { per_page: 100 } as const;
const FRESH_MS = 30_000;

export function useRepositoryRecord(id: Uuid) {
  return useQuery({
    ...repositoryQuery(id),
    staleTime: FRESH_MS,
    enabled: id !== '',
  });
}

export function useRepositoryCommits(id: Uuid | undefined) {
  return useQuery({
    ...repositoryCommitsQuery(id ?? 'none', HUNDRED),
    staleTime: FRESH_MS,
    enabled: Boolean(id),
  });
}

export function useRepositoryPullRequestPage(id: Uuid | undefined) {
  return useQuery({
    ...repositoryPullRequestsQuery(id ?? 'none', HUNDRED),
    staleTime: FRESH_MS,
    enabled: Boolean(id),
  });
}

export function useProjectEnvironmentPage(projectId: Uuid | undefined) {
  return useQuery({
    ...environmentListQuery({ project_id: projectId ?? 'none', per_page: 100 }),
    staleTime: FRESH_MS,
    enabled: Boolean(projectId),
  });
}
