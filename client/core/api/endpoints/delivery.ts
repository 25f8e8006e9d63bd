import type {
  Deployment,
  DeploymentLogLine,
  DeploymentTarget,
  Environment,
  Page,
  Uuid,
} from '@vantor/contract';
import type { DeploymentStatus } from '../../vocabulary';
import { apiClient, type RequestOptions } from '../api-client';
import { apiPath } from '../api-path';
import type { PageParams } from '../page';

export type EnvironmentParams = PageParams & { readonly project_id?: Uuid };

export const listEnvironments = (params: EnvironmentParams = {}, options?: RequestOptions) =>
  apiClient.get<Page<Environment>>('/environments', params, options);

type EnvironmentFields = Pick<
  Environment,
  'name' | 'kind' | 'branch' | 'deployment_target_id' | 'url' | 'auto_deploy' | 'protected'
>;

/** A target and an address are left out when there is none. */
export type NewEnvironment = Pick<Environment, 'project_id' | 'slug'> &
  Omit<EnvironmentFields, 'deployment_target_id' | 'url'> &
  Partial<{ deployment_target_id: Uuid; url: string }>;

export const createEnvironment = (body: NewEnvironment, options?: RequestOptions) =>
  apiClient.post<Environment>('/environments', body, options);

/** The slug never changes. */
export type EnvironmentChanges = Partial<EnvironmentFields>;

export const updateEnvironment = (
  id: Uuid,
  changes: EnvironmentChanges,
  options?: RequestOptions,
) => apiClient.patch<Environment>(apiPath`/environments/${id}`, changes, options);

export const deleteEnvironment = (id: Uuid, options?: RequestOptions) =>
  apiClient.del<void>(apiPath`/environments/${id}`, undefined, options);

/** Deploys the branch, or one commit of it. */
export const deployEnvironment = (
  id: Uuid,
  body: { branch: string; commit_sha?: string },
  options?: RequestOptions,
) => apiClient.post<Deployment>(apiPath`/environments/${id}/deploy`, body, options);

export type DeploymentTargetParams = PageParams & { readonly project_id?: Uuid };

export const listDeploymentTargets = (
  params: DeploymentTargetParams = {},
  options?: RequestOptions,
) => apiClient.get<Page<DeploymentTarget>>('/deployment-targets', params, options);

export type DeploymentTargetFields = Pick<
  DeploymentTarget,
  'name' | 'kind' | 'config' | 'strategy'
>;

export const createDeploymentTarget = (
  body: DeploymentTargetFields & Pick<DeploymentTarget, 'project_id'>,
  options?: RequestOptions,
) => apiClient.post<DeploymentTarget>('/deployment-targets', body, options);

export const updateDeploymentTarget = (
  id: Uuid,
  body: DeploymentTargetFields,
  options?: RequestOptions,
) => apiClient.patch<DeploymentTarget>(apiPath`/deployment-targets/${id}`, body, options);

export type DeploymentParams = PageParams & {
  readonly project_id?: Uuid;
  readonly environment_id?: Uuid;
  readonly status?: DeploymentStatus;
  readonly branch?: string;
  readonly q?: string;
};

export const listDeployments = (params: DeploymentParams = {}, options?: RequestOptions) =>
  apiClient.get<Page<Deployment>>('/deployments', params, options);

export const getDeployment = (id: Uuid, options?: RequestOptions) =>
  apiClient.get<Deployment>(apiPath`/deployments/${id}`, undefined, options);

export const listDeploymentLogs = (id: Uuid, options?: RequestOptions) =>
  apiClient.get<DeploymentLogLine[]>(apiPath`/deployments/${id}/logs`, undefined, options);

/** Starts a new deployment of the commit that was live before. */
export const rollbackDeployment = (id: Uuid, options?: RequestOptions) =>
  apiClient.post<Deployment>(apiPath`/deployments/${id}/rollback`, {}, options);

export const cancelDeployment = (id: Uuid, options?: RequestOptions) =>
  apiClient.post<Deployment>(apiPath`/deployments/${id}/cancel`, {}, options);
