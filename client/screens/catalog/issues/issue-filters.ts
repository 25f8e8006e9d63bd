import type { FilterChoice } from '../../../kit';
import type { IssueState } from '../../../core/vocabulary';
import { displayName, type Label, type PullRequest, type User } from '@vantor/contract';
import type { IssueChange, ShownIssue } from './api/issue-local-store';

/** Each filter holds a value or "all"; the state starts at open issues. */
export interface IssueFilters {
  readonly state: IssueState | 'all';
  readonly label: string;
  readonly assignee: string;
  readonly author: string;
  readonly milestone: string;
  readonly search: string;
}

export const DEFAULT_FILTERS: IssueFilters = {
  state: 'open',
  label: 'all',
  assignee: 'all',
  author: 'all',
  milestone: 'all',
  search: '',
};

export const filtersSet = (filters: IssueFilters): boolean =>
  filters.state !== 'open' ||
  filters.label !== 'all' ||
  filters.assignee !== 'all' ||
  filters.author !== 'all' ||
  filters.milestone !== 'all' ||
  filters.search.trim() !== '';

/** Whether an issue passes the filters the client applies over what the server sent. */
export function passesClientFilters(issue: ShownIssue, filters: IssueFilters): boolean {
  return (
    (filters.label === 'all' || issue.labels.some((label) => label.name === filters.label)) &&
    (filters.assignee === 'all' ||
      issue.assignees.some((user) => user.login === filters.assignee)) &&
    (filters.author === 'all' || issue.author.login === filters.author) &&
    (filters.milestone === 'all' || issue.milestone === filters.milestone)
  );
}

function distinctById<T extends { readonly id: string }>(items: readonly T[]): T[] {
  const seen = new Map<string, T>();
  for (const item of items) if (!seen.has(item.id)) seen.set(item.id, item);
  return [...seen.values()];
}

const byName = (a: Label | User, b: Label | User) =>
  ('login' in a ? displayName(a) : a.name).localeCompare('login' in b ? displayName(b) : b.name);

/** The labels seen on the loaded issues, by name. */
export const labelsOf = (issues: readonly ShownIssue[]): Label[] =>
  distinctById(issues.flatMap((issue) => issue.labels)).sort(byName);

export const authorsOf = (issues: readonly ShownIssue[]): User[] =>
  distinctById(issues.map((issue) => issue.author)).sort(byName);

/** Milestones of the pull requests and those given to issues here, in code-unit order. */
export function milestoneTitles(
  pullRequests: readonly Pick<PullRequest, 'milestone'>[],
  overrides: Readonly<Record<string, IssueChange>>,
): string[] {
  const titles = new Set<string>();
  for (const pullRequest of pullRequests) {
    if (pullRequest.milestone) titles.add(pullRequest.milestone.title);
  }
  for (const change of Object.values(overrides)) {
    if (typeof change.milestone === 'string') titles.add(change.milestone);
  }
  return [...titles].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
}

export const labelChoices = (labels: readonly Label[]): FilterChoice[] =>
  labels.map((label) => ({ value: label.name, label: label.name }));

export const userChoices = (users: readonly User[]): FilterChoice[] =>
  users.map((user) => ({ value: user.login, label: displayName(user) }));

/** The picker's filter: label names, or people's names and logins, holding the text. */
export function matchesPickerText(text: string, ...fields: readonly string[]): boolean {
  const needle = text.trim().toLowerCase();
  return needle === '' || fields.some((field) => field.toLowerCase().includes(needle));
}

/** Clicking an item: removed when chosen, else appended at the end. */
export function toggleChoice<T extends { readonly id: string }>(
  chosen: readonly T[],
  item: T,
): T[] {
  return chosen.some((entry) => entry.id === item.id)
    ? chosen.filter((entry) => entry.id !== item.id)
    : [...chosen, item];
}
