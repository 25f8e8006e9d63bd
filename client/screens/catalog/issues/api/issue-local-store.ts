import { z } from 'zod';
import { useStore } from 'zustand';
import {
  issueCommentSchema,
  labelSchema,
  userSchema,
  type Issue,
  type IssueComment,
  type Label,
  type User,
  type Uuid,
} from '@vantor/contract';
import { createPersistedStore, STORAGE_KEYS } from '../../../../core/stores';
import { IssueState } from '../../../../core/vocabulary';

/** A change to an issue; `milestone` is a title, or null for none. */
export interface IssueChange {
  readonly state?: IssueState;
  readonly labels?: readonly Label[];
  readonly assignees?: readonly User[];
  readonly milestone?: string | null;
}

export interface IssueLocalState {
  /** Changes the server could not take, and every issue's milestone, by issue id. */
  overrides: Readonly<Record<Uuid, IssueChange>>;
  /** Comments kept on this machine, oldest first, by issue id. */
  comments: Readonly<Record<Uuid, readonly IssueComment[]>>;
}

export interface IssueLocalActions {
  setOverride(id: Uuid, change: IssueChange): void;
  /** Drops the override; its milestone stays when asked. */
  clearOverride(id: Uuid, keepMilestone: boolean): void;
  addComment(comment: IssueComment): void;
}

const changeSchema = z
  .object({
    state: z.enum(IssueState.values),
    labels: z.array(labelSchema),
    assignees: z.array(userSchema),
    milestone: z.string().nullable(),
  })
  .partial()
  .strip();

// Entries are copied, never assigned, so that an id such as "__proto__" stays a plain member.
function withEntry<T>(map: Readonly<Record<string, T>>, id: string, value: T | null) {
  const rest = Object.entries(map).filter(([key]) => key !== id);
  return Object.fromEntries(value === null ? rest : [...rest, [id, value]]) as Record<string, T>;
}

const own = <T>(map: Readonly<Record<string, T>>, id: string): T | undefined =>
  Object.hasOwn(map, id) ? map[id] : undefined;

export const createIssueLocalStore = () =>
  createPersistedStore<IssueLocalState & IssueLocalActions, 'overrides' | 'comments'>(
    {
      key: STORAGE_KEYS.localIssues,
      version: 0,
      fields: {
        overrides: z.record(z.string(), changeSchema),
        comments: z.record(z.string(), z.array(issueCommentSchema)),
      },
    },
    (set) => ({
      overrides: {},
      comments: {},
      setOverride: (id, change) =>
        set((state) => ({
          overrides: withEntry(state.overrides, id, { ...own(state.overrides, id), ...change }),
        })),
      clearOverride: (id, keepMilestone) =>
        set((state) => {
          const milestone = own(state.overrides, id)?.milestone;
          const kept = keepMilestone && milestone !== undefined ? { milestone } : null;
          return { overrides: withEntry(state.overrides, id, kept) };
        }),
      addComment: (comment) =>
        set((state) => ({
          comments: withEntry(state.comments, comment.issue_id, [
            ...(own(state.comments, comment.issue_id) ?? []),
            comment,
          ]),
        })),
    }),
  );

export const issueLocalStore = createIssueLocalStore();

export function useIssueLocal<T>(select: (state: IssueLocalState & IssueLocalActions) => T): T {
  return useStore(issueLocalStore, select);
}

/** An issue as this machine shows it, with its milestone (held only here). */
export type ShownIssue = Issue & { readonly milestone: string | null };

export function applyIssueOverride(issue: Issue, change: IssueChange | undefined): ShownIssue {
  return {
    ...issue,
    state: change?.state ?? issue.state,
    labels: change?.labels ?? issue.labels,
    assignees: change?.assignees ?? issue.assignees,
    milestone: change?.milestone ?? null,
  };
}

export const overrideOf = (overrides: IssueLocalState['overrides'], id: Uuid) => own(overrides, id);

export const localCommentsOf = (comments: IssueLocalState['comments'], id: Uuid) =>
  own(comments, id) ?? [];
