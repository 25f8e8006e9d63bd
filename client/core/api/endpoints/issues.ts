import type { Issue, IssueComment, Page, Uuid } from '@vantor/contract';
import type { IssueState } from '../../vocabulary';
import { apiClient, type RequestOptions } from '../api-client';
import { apiPath } from '../api-path';
import type { PageParams } from '../page';

export type IssueParams = PageParams & {
  readonly state?: IssueState;
  readonly q?: string;
};

export const listIssues = (params: IssueParams = {}, options?: RequestOptions) =>
  apiClient.get<Page<Issue>>('/issues', params, options);

/** Labels go by name, assignees by login, the milestone by title. */
export type NewIssue = {
  readonly repository_id: Uuid;
  readonly title: string;
  readonly body: string;
  readonly labels: readonly string[];
  readonly assignees: readonly string[];
  readonly milestone: string | null;
};

export const createIssue = (body: NewIssue, options?: RequestOptions) =>
  apiClient.post<Issue>('/issues', body, options);

export type IssueChanges = Partial<
  Pick<NewIssue, 'labels' | 'assignees' | 'milestone'> & { state: IssueState }
>;

export const updateIssue = (id: Uuid, changes: IssueChanges, options?: RequestOptions) =>
  apiClient.patch<Issue>(apiPath`/issues/${id}`, changes, options);

export const listIssueComments = (id: Uuid, options?: RequestOptions) =>
  apiClient.get<IssueComment[]>(apiPath`/issues/${id}/comments`, undefined, options);

export const addIssueComment = (id: Uuid, body: { body: string }, options?: RequestOptions) =>
  apiClient.post<IssueComment>(apiPath`/issues/${id}/comments`, body, options);
