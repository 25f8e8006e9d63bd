import { keepPreviousData, queryOptions, useQuery } from '@tanstack/react-query';
import { useMemo } from 'react';
import {
  lacksOperation,
  listIssueComments,
  listIssues,
  listMembers,
  listPullRequests,
  type IssueParams,
} from '../../../../core/api';
import { itemsOf, queryKeys, useSessionReady } from '../../../../core/query';
import type { IssueComment, Uuid } from '../../../../core/records';
import type { IssueState } from '../../../../core/vocabulary';
import { useWorkspaceStore } from '../../../../core/workspace';
import { applyIssueOverride, overrideOf, useIssueLocal } from './issue-local-store';

const PER_PAGE = 100 as const;

/** The server-side filters: state (none for "all") and the trimmed search text. */
export function issueListParams(state: IssueState | 'all', search: string): IssueParams {
  const q = search.trim();
  return {
    ...(state === 'all' ? {} : { state }),
    ...(q ? { q } : {}),
    per_page: PER_PAGE,
  };
}

export const issuesQuery = (params: IssueParams) =>
  queryOptions({
    queryKey: queryKeys.issues.list(params),
    queryFn: ({ signal }) => listIssues(params, { signal }),
  });

/** The loaded issues with the changes kept on this machine applied. */
export function useIssues(state: IssueState | 'all', search: string) {
  const ready = useSessionReady();
  // Another state or search keeps the last list on screen until its own answer arrives.
  const query = useQuery({
    ...issuesQuery(issueListParams(state, search)),
    enabled: ready,
    placeholderData: keepPreviousData,
  });
  const overrides = useIssueLocal((local) => local.overrides);
  const page = query.data;
  const data = useMemo(
    () =>
      page
        ? itemsOf(page).map((issue) => applyIssueOverride(issue, overrideOf(overrides, issue.id)))
        : undefined,
    [page, overrides],
  );
  return { ...query, data };
}

/** The organization's people, who can be assigned. */
export function useIssueAssignees() {
  const ready = useSessionReady();
  const organizationId = useWorkspaceStore((state) => state.organizationId);
  const params = { per_page: PER_PAGE };
  const query = useQuery({
    queryKey: queryKeys.organizations.members(organizationId ?? 'none', params),
    queryFn: ({ signal }) => listMembers(organizationId ?? 'none', params, { signal }),
    enabled: ready && organizationId !== null,
  });
  const page = query.data;
  return useMemo(() => {
    try {
      return page ? itemsOf(page).map((member) => member.user) : [];
    } catch {
      return [];
    }
  }, [page]);
}

/** The milestone titles of the pull requests, which issues can be filed under. */
export function useMilestoneSource() {
  const ready = useSessionReady();
  const query = useQuery({
    queryKey: queryKeys.pullRequests.list({ per_page: PER_PAGE, purpose: 'milestones' }),
    queryFn: ({ signal }) => listPullRequests({ per_page: PER_PAGE }, { signal }),
    enabled: ready,
  });
  const page = query.data;
  return useMemo(() => {
    try {
      return page ? itemsOf(page) : [];
    } catch {
      return [];
    }
  }, [page]);
}

export const issueCommentsKey = (issueId: Uuid) => ['issues', issueId, 'comments'] as const;

export interface IssueThread {
  readonly comments: readonly IssueComment[];
  /** The server has no comment endpoint; comments posted here stay on this machine. */
  readonly unsupported: boolean;
}

export async function fetchIssueThread(issueId: Uuid, signal?: AbortSignal): Promise<IssueThread> {
  try {
    const comments = await listIssueComments(issueId, { signal });
    return { comments: Array.isArray(comments) ? comments : [], unsupported: false };
  } catch (error) {
    if (lacksOperation(error)) return { comments: [], unsupported: true };
    throw error;
  }
}

export function useIssueThread(issueId: Uuid | null) {
  const ready = useSessionReady();
  return useQuery({
    queryKey: issueCommentsKey(issueId ?? 'none'),
    queryFn: ({ signal }) => fetchIssueThread(issueId ?? 'none', signal),
    enabled: ready && issueId !== null,
  });
}
