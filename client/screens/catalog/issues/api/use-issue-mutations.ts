import { useMutation, useQueryClient, type QueryClient } from '@tanstack/react-query';
import {
  addIssueComment,
  createIssue,
  lacksOperation,
  updateIssue,
  type IssueChanges,
  type NewIssue,
} from '../../../../core/api';
import { queryKeys } from '../../../../core/query';
import type { Issue, IssueComment, Label, Page, User } from '@vantor/contract';
import { authStore } from '../../../../core/session';
import { issueCommentsKey } from './get-issues';
import { issueLocalStore, type IssueChange } from './issue-local-store';

/** The request body: labels by name, assignees by login, only the members the change has. */
export function issueChangeBody(change: IssueChange): IssueChanges {
  return {
    ...(change.state !== undefined && { state: change.state }),
    ...(change.labels !== undefined && { labels: change.labels.map((label) => label.name) }),
    ...(change.assignees !== undefined && {
      assignees: change.assignees.map((user) => user.login),
    }),
    ...(change.milestone !== undefined && { milestone: change.milestone }),
  };
}

export function issueWithChange<T extends Issue>(issue: T, change: IssueChange): T {
  return {
    ...issue,
    state: change.state ?? issue.state,
    labels: change.labels ?? issue.labels,
    assignees: change.assignees ?? issue.assignees,
  };
}

/** Saves a change, or keeps it on this machine when the server has no such operation. */
export async function saveIssueChange(issue: Issue, change: IssueChange): Promise<Issue> {
  const local = issueLocalStore.getState();
  try {
    const saved = await updateIssue(issue.id, issueChangeBody(change));
    local.clearOverride(issue.id, true);
    if (change.milestone !== undefined)
      local.setOverride(issue.id, { milestone: change.milestone });
    return saved;
  } catch (error) {
    if (!lacksOperation(error)) throw error;
    local.setOverride(issue.id, change);
    return issueWithChange(issue, change);
  }
}

type Snapshot = ReadonlyArray<readonly [readonly unknown[], unknown]>;

const isPage = (value: unknown): value is Page<Issue> =>
  typeof value === 'object' && value !== null && Array.isArray((value as Page<Issue>).items);

/** Shows the change in every loaded list at once; answers what to put back on failure. */
function writeOptimistically(
  queryClient: QueryClient,
  issue: Issue,
  change: IssueChange,
): Snapshot {
  const filter = { queryKey: [...queryKeys.issues.all, 'list'] };
  const snapshot = queryClient.getQueriesData<unknown>(filter);
  queryClient.setQueriesData<unknown>(filter, (value: unknown) =>
    isPage(value)
      ? {
          ...value,
          items: value.items.map((item) =>
            item.id === issue.id ? issueWithChange(item, change) : item,
          ),
        }
      : value,
  );
  return snapshot;
}

export function useUpdateIssue() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: ({ issue, change }: { issue: Issue; change: IssueChange }) =>
      saveIssueChange(issue, change),
    onMutate: async ({ issue, change }) => {
      await queryClient.cancelQueries({ queryKey: queryKeys.issues.all });
      return writeOptimistically(queryClient, issue, change);
    },
    onError: (_error, _input, snapshot) => {
      for (const [key, value] of snapshot ?? []) queryClient.setQueryData(key, value);
    },
    onSettled: () => queryClient.invalidateQueries({ queryKey: queryKeys.issues.all }),
  });
}

export interface IssueDraft {
  readonly repositoryId: string;
  readonly title: string;
  readonly body: string;
  readonly labels: readonly Label[];
  readonly assignees: readonly User[];
  readonly milestone: string | null;
}

/** Files an issue; what the server does not keep of it is kept on this machine. */
export async function fileIssue(draft: IssueDraft): Promise<Issue> {
  const body: NewIssue = {
    repository_id: draft.repositoryId,
    title: draft.title.trim(),
    body: draft.body,
    labels: draft.labels.map((label) => label.name),
    assignees: draft.assignees.map((user) => user.login),
    milestone: draft.milestone,
  };
  const created = await createIssue(body);
  const local = issueLocalStore.getState();
  const dropped = !Array.isArray(created.assignees) || created.assignees.length === 0;
  if (draft.assignees.length > 0 && dropped) {
    local.setOverride(created.id, { assignees: draft.assignees });
  }
  if (draft.milestone !== null) local.setOverride(created.id, { milestone: draft.milestone });
  return created;
}

export function useCreateIssue() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: fileIssue,
    onSuccess: () => queryClient.invalidateQueries({ queryKey: queryKeys.issues.all }),
  });
}

/** A comment kept on this machine: its id ends in "-local-" and the time in base 36. */
export function localComment(issueId: string, author: User, body: string, now: Date): IssueComment {
  return {
    id: `${issueId}-local-${now.getTime().toString(36)}`,
    issue_id: issueId,
    author,
    body,
    created_at: now.toISOString(),
  };
}

export async function postIssueComment(issueId: string, body: string): Promise<IssueComment> {
  const author = authStore.getState().user;
  if (!author) throw new Error('Sign in to comment.');
  try {
    return await addIssueComment(issueId, { body });
  } catch (error) {
    if (!lacksOperation(error)) throw error;
    const comment = localComment(issueId, author, body, new Date());
    issueLocalStore.getState().addComment(comment);
    return comment;
  }
}

export function useCommentOnIssue(issueId: string) {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: (body: string) => postIssueComment(issueId, body),
    onSuccess: () => queryClient.invalidateQueries({ queryKey: issueCommentsKey(issueId) }),
  });
}
