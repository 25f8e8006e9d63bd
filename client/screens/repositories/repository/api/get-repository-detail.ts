import { useQuery } from '@tanstack/react-query';
import {
  getProject,
  getRepository,
  listCommits,
  listEnvironments,
  listRepositoryPullRequests,
} from '../../../../core/api';
import { itemsOf, queryKeys } from '../../../../core/query';
import type { Page, Uuid } from '../../../../core/records';

const HUNDRED = { per_page: 100 } as const;
const FRESH_MS = 30_000;

/** The page as received once it is known to hold a list, so that views can map over it. */
async function checkedPage<T>(answer: Promise<Page<T>>): Promise<Page<T>> {
  const page = await answer;
  itemsOf(page);
  return page;
}

export function useRepositoryRecord(id: Uuid) {
  return useQuery({
    queryKey: queryKeys.repositories.detail(id),
    queryFn: ({ signal }) => getRepository(id, { signal }),
    staleTime: FRESH_MS,
    enabled: id !== '',
  });
}

export function useProjectRecord(id: Uuid | undefined) {
  return useQuery({
    queryKey: queryKeys.projects.detail(id ?? 'none'),
    queryFn: ({ signal }) => getProject(id ?? '', { signal }),
    staleTime: FRESH_MS,
    enabled: Boolean(id),
  });
}

export function useRepositoryCommits(id: Uuid | undefined) {
  return useQuery({
    queryKey: queryKeys.repositories.commits(id ?? 'none', HUNDRED),
    queryFn: ({ signal }) => checkedPage(listCommits(id ?? '', HUNDRED, { signal })),
    staleTime: FRESH_MS,
    enabled: Boolean(id),
  });
}

export function useRepositoryPullRequestPage(id: Uuid | undefined) {
  return useQuery({
    queryKey: queryKeys.repositories.pullRequests(id ?? 'none', HUNDRED),
    queryFn: ({ signal }) => checkedPage(listRepositoryPullRequests(id ?? '', HUNDRED, { signal })),
    staleTime: FRESH_MS,
    enabled: Boolean(id),
  });
}

export function useProjectEnvironmentPage(projectId: Uuid | undefined) {
  const params = { project_id: projectId ?? 'none', per_page: 100 } as const;
  return useQuery({
    queryKey: queryKeys.environments.list(params),
    queryFn: ({ signal }) => checkedPage(listEnvironments(params, { signal })),
    staleTime: FRESH_MS,
    enabled: Boolean(projectId),
  });
}
