import type {
  ActivityEvent,
  CheckRun,
  Commit,
  Deployment,
  FileDiff,
  Page,
  PullRequest,
  PullRequestFile,
  Review,
  ReviewThread,
  Uuid,
} from '@vantor/contract';
import type { DiffSide, MergeMethod, PullRequestStatus, ReviewState } from '../../vocabulary';
import { apiClient, type RequestOptions } from '../api-client';
import { apiPath } from '../api-path';
import type { PageParams } from '../page';

export type PullRequestParams = PageParams & {
  readonly project_id?: Uuid;
  readonly repository_id?: Uuid;
  readonly status?: PullRequestStatus;
  /** A login. */
  readonly author?: string;
  /** A login. */
  readonly reviewer?: string;
  readonly q?: string;
};

export const listPullRequests = (params: PullRequestParams = {}, options?: RequestOptions) =>
  apiClient.get<Page<PullRequest>>('/pull-requests', params, options);

export const getPullRequest = (id: Uuid, options?: RequestOptions) =>
  apiClient.get<PullRequest>(apiPath`/pull-requests/${id}`, undefined, options);

export type PullRequestChanges = Partial<
  Pick<PullRequest, 'title' | 'description' | 'status'> & { labels: readonly string[] }
>;

/** Labels are sent by name. */
export const updatePullRequest = (
  id: Uuid,
  changes: PullRequestChanges,
  options?: RequestOptions,
) => apiClient.patch<PullRequest>(apiPath`/pull-requests/${id}`, changes, options);

export const mergePullRequest = (
  id: Uuid,
  body: { strategy: MergeMethod; commit_title: string },
  options?: RequestOptions,
) => apiClient.post<PullRequest>(apiPath`/pull-requests/${id}/merge`, body, options);

/** The answer is the pull request with its new reviewers. */
export const requestReviewers = (
  id: Uuid,
  body: { user_ids: readonly Uuid[] },
  options?: RequestOptions,
) => apiClient.post<PullRequest>(apiPath`/pull-requests/${id}/reviewers`, body, options);

export const listPullRequestFiles = (id: Uuid, options?: RequestOptions) =>
  apiClient.get<PullRequestFile[]>(apiPath`/pull-requests/${id}/files`, undefined, options);

export const getFileDiff = (id: Uuid, fileId: Uuid, options?: RequestOptions) =>
  apiClient.get<FileDiff>(apiPath`/pull-requests/${id}/files/${fileId}/diff`, undefined, options);

export const listPullRequestCommits = (id: Uuid, options?: RequestOptions) =>
  apiClient.get<Commit[]>(apiPath`/pull-requests/${id}/commits`, undefined, options);

/** The checks, or null when the server does not know the pull request. */
export const findChecks = (id: Uuid, options?: RequestOptions) =>
  apiClient.getOptional<CheckRun[]>(apiPath`/pull-requests/${id}/checks`, undefined, options);

export const rerunCheck = (id: Uuid, checkId: Uuid, options?: RequestOptions) =>
  apiClient.post<void>(apiPath`/pull-requests/${id}/checks/${checkId}/rerun`, {}, options);

export const listReviews = (id: Uuid, options?: RequestOptions) =>
  apiClient.get<Review[]>(apiPath`/pull-requests/${id}/reviews`, undefined, options);

export const submitReview = (
  id: Uuid,
  body: { state: ReviewState; body: string; comments: readonly never[] },
  options?: RequestOptions,
) => apiClient.post<Review>(apiPath`/pull-requests/${id}/reviews`, body, options);

export const listThreads = (id: Uuid, options?: RequestOptions) =>
  apiClient.get<ReviewThread[]>(apiPath`/pull-requests/${id}/threads`, undefined, options);

export const createThread = (
  id: Uuid,
  body: { path: string; line: number; side: DiffSide; body: string },
  options?: RequestOptions,
) => apiClient.post<ReviewThread>(apiPath`/pull-requests/${id}/threads`, body, options);

export const replyToThread = (threadId: Uuid, body: { body: string }, options?: RequestOptions) =>
  apiClient.post<void>(apiPath`/threads/${threadId}/comments`, body, options);

export const resolveThread = (
  threadId: Uuid,
  body: { resolved: boolean },
  options?: RequestOptions,
) => apiClient.post<void>(apiPath`/threads/${threadId}/resolve`, body, options);

export const listPullRequestDeployments = (id: Uuid, options?: RequestOptions) =>
  apiClient.get<Deployment[]>(apiPath`/pull-requests/${id}/deployments`, undefined, options);

export const getTimeline = (id: Uuid, options?: RequestOptions) =>
  apiClient.get<ActivityEvent[]>(apiPath`/pull-requests/${id}/timeline`, undefined, options);
