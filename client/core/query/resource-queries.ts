import { queryOptions } from '@tanstack/react-query';
import {
  ApiError,
  findChecks,
  findProject,
  findRepository,
  listActivities,
  listCommits,
  listDeployments,
  listEnvironments,
  listIssues,
  listMembers,
  listProjects,
  listPullRequests,
  listRepositories,
  listRepositoryPullRequests,
  type ActivityParams,
  type CommitParams,
  type DeploymentParams,
  type EnvironmentParams,
  type IssueParams,
  type MemberParams,
  type PageParams,
  type ProjectParams,
  type PullRequestParams,
  type RepositoryParams,
} from '../api';
import type { CheckRun, Uuid } from '@vantor/contract';
import { pageWithItems } from './page-with-items';
import { queryKeys } from './query-keys';

/*
 * One definition per list resource. The key is the request's own parameters and the cached value
 * is the page as the API answered it, so two screens asking the same thing share one entry and
 * read its `items` (through `select`) or its `total`. The shared definitions beside these keep
 * the items of a few fixed requests instead; their parameters are theirs alone.
 */

/** One project as the server has it; null once the server no longer has it. */
export const projectQuery = (id: Uuid) =>
  queryOptions({
    queryKey: queryKeys.projects.detail(id),
    queryFn: ({ signal }) => findProject(id, { signal }),
  });

/** One repository as the server has it; null once the server no longer has it. */
export const repositoryQuery = (id: Uuid) =>
  queryOptions({
    queryKey: queryKeys.repositories.detail(id),
    queryFn: ({ signal }) => findRepository(id, { signal }),
  });

/** A pull request's checks; none once the server no longer has the pull request. */
export const checksQuery = (pullRequestId: Uuid) =>
  queryOptions({
    queryKey: queryKeys.pullRequests.checks(pullRequestId),
    queryFn: async ({ signal }): Promise<readonly CheckRun[]> => {
      const checks: unknown = (await findChecks(pullRequestId, { signal })) ?? [];
      if (!Array.isArray(checks)) {
        throw new ApiError('INTERNAL_ERROR', 'The API answered a check request without a list.');
      }
      return checks as readonly CheckRun[];
    },
  });

export const projectListQuery = (params: ProjectParams) =>
  queryOptions({
    queryKey: queryKeys.projects.list(params),
    queryFn: ({ signal }) => pageWithItems(listProjects(params, { signal })),
  });

export const repositoryListQuery = (params: RepositoryParams) =>
  queryOptions({
    queryKey: queryKeys.repositories.list(params),
    queryFn: ({ signal }) => pageWithItems(listRepositories(params, { signal })),
  });

export const repositoryCommitsQuery = (repositoryId: Uuid, params: CommitParams) =>
  queryOptions({
    queryKey: queryKeys.repositories.commits(repositoryId, params),
    queryFn: ({ signal }) => pageWithItems(listCommits(repositoryId, params, { signal })),
  });

export const repositoryPullRequestsQuery = (repositoryId: Uuid, params: PageParams) =>
  queryOptions({
    queryKey: queryKeys.repositories.pullRequests(repositoryId, params),
    queryFn: ({ signal }) =>
      pageWithItems(listRepositoryPullRequests(repositoryId, params, { signal })),
  });

export const pullRequestListQuery = (params: PullRequestParams) =>
  queryOptions({
    queryKey: queryKeys.pullRequests.list(params),
    queryFn: ({ signal }) => pageWithItems(listPullRequests(params, { signal })),
  });

export const issueListQuery = (params: IssueParams) =>
  queryOptions({
    queryKey: queryKeys.issues.list(params),
    queryFn: ({ signal }) => pageWithItems(listIssues(params, { signal })),
  });

export const environmentListQuery = (params: EnvironmentParams) =>
  queryOptions({
    queryKey: queryKeys.environments.list(params),
    queryFn: ({ signal }) => pageWithItems(listEnvironments(params, { signal })),
  });

export const deploymentListQuery = (params: DeploymentParams) =>
  queryOptions({
    queryKey: queryKeys.deployments.list(params),
    queryFn: ({ signal }) => pageWithItems(listDeployments(params, { signal })),
  });

/** The kinds travel joined by ",", so the key holds them that way too. */
export const activityKeyParams = (params: ActivityParams) => ({
  ...params,
  kind: params.kind?.join(','),
});

export const activityListQuery = (params: ActivityParams) =>
  queryOptions({
    queryKey: queryKeys.activities.list(activityKeyParams(params)),
    queryFn: ({ signal }) => pageWithItems(listActivities(params, { signal })),
  });

export const memberListQuery = (organizationId: Uuid, params: MemberParams) =>
  queryOptions({
    queryKey: queryKeys.organizations.members(organizationId, params),
    queryFn: ({ signal }) => pageWithItems(listMembers(organizationId, params, { signal })),
  });
