import { keepPreviousData, useQuery } from '@tanstack/react-query';
import { useMemo } from 'react';
import { lacksOperation, listIssueComments, type IssueParams } from '../../../../core/api';
import {
  issueListQuery,
  itemsOf,
  memberListQuery,
  pullRequestListQuery,
  useSessionReady,
} from '../../../../core/query';
import type { IssueComment, PullRequest, Uuid } from '@vantor/contract';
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

/** The loaded issues with the changes kept on this machine applied. */
export function useIssues(state: IssueState | 'all', search: string) {
  const ready = useSessionReady();
  // Another state or search keeps the last list on screen until its own answer arrives.
  const query = useQuery({
    ...issueListQuery(issueListParams(state, search)),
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
  const query = useQuery({
    ...memberListQuery(organizationId ?? 'none', { per_page: PER_PAGE }),
    enabled: ready && organizationId !== null,
  });
  const page = query.data;
  return useMemo(() => (page ? page.items.map((member) => member.user) : []), [page]);
}

const noPullRequests: readonly PullRequest[] = [];

/** The milestone titles of the pull requests, which issues can be filed under. */
export function useMilestoneSource() {
  const ready = useSessionReady();
  const query = useQuery({ ...pullRequestListQuery({ per_page: PER_PAGE }), enabled: ready });
  return query.data?.items ?? noPullRequests;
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
