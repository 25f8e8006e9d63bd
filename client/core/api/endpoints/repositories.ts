import type { Branch, Commit, Page, PullRequest, Repository, Uuid } from '@vantor/contract';
import { apiClient, type RequestOptions } from '../api-client';
import { apiPath } from '../api-path';
import type { PageParams } from '../page';

export type RepositoryParams = PageParams & {
  readonly project_id?: Uuid;
  readonly q?: string;
};

export const listRepositories = (params: RepositoryParams = {}, options?: RequestOptions) =>
  apiClient.get<Page<Repository>>('/repositories', params, options);

export type NewRepository = Pick<Repository, 'project_id' | 'name' | 'clone_url' | 'private'>;

export const createRepository = (body: NewRepository, options?: RequestOptions) =>
  apiClient.post<Repository>('/repositories', body, options);

/** The repository, or null when the server no longer has it. */
export const findRepository = (id: Uuid, options?: RequestOptions) =>
  apiClient.getOptional<Repository>(apiPath`/repositories/${id}`, undefined, options);

export const listBranches = (
  repositoryId: Uuid,
  params: PageParams = {},
  options?: RequestOptions,
) => apiClient.get<Page<Branch>>(apiPath`/repositories/${repositoryId}/branches`, params, options);

/** Creates `name` from the branch or commit `from`. */
export const createBranch = (
  repositoryId: Uuid,
  body: { name: string; from: string },
  options?: RequestOptions,
) => apiClient.post<Branch>(apiPath`/repositories/${repositoryId}/branches`, body, options);

export const deleteBranch = (repositoryId: Uuid, name: string, options?: RequestOptions) =>
  apiClient.del<void>(apiPath`/repositories/${repositoryId}/branches/${name}`, undefined, options);

export type CommitParams = PageParams & { readonly branch?: string };

export const listCommits = (
  repositoryId: Uuid,
  params: CommitParams = {},
  options?: RequestOptions,
) => apiClient.get<Page<Commit>>(apiPath`/repositories/${repositoryId}/commits`, params, options);

export const listRepositoryPullRequests = (
  repositoryId: Uuid,
  params: PageParams = {},
  options?: RequestOptions,
) =>
  apiClient.get<Page<PullRequest>>(
    apiPath`/repositories/${repositoryId}/pull-requests`,
    params,
    options,
  );

export type NewPullRequest = Pick<
  PullRequest,
  'source_branch' | 'target_branch' | 'title' | 'description' | 'draft'
>;

export const createPullRequest = (
  repositoryId: Uuid,
  body: NewPullRequest,
  options?: RequestOptions,
) =>
  apiClient.post<PullRequest>(apiPath`/repositories/${repositoryId}/pull-requests`, body, options);
