import type { Organization, OrganizationMember, Page, Project, Uuid } from '@vantor/contract';
import type { Role } from '../../vocabulary';
import { apiClient, type RequestOptions } from '../api-client';
import { apiPath } from '../api-path';
import type { PageParams } from '../page';

export const listOrganizations = (params: PageParams = {}, options?: RequestOptions) =>
  apiClient.get<Page<Organization>>('/organizations', params, options);

export type MemberParams = PageParams & { readonly q?: string };

export const listMembers = (
  organizationId: Uuid,
  params: MemberParams = {},
  options?: RequestOptions,
) =>
  apiClient.get<Page<OrganizationMember>>(
    apiPath`/organizations/${organizationId}/members`,
    params,
    options,
  );

/** Invites a person, or changes the role of a member: the server keys members by e-mail. */
export const addMember = (
  organizationId: Uuid,
  body: { email: string; role: Role },
  options?: RequestOptions,
) =>
  apiClient.post<OrganizationMember>(
    apiPath`/organizations/${organizationId}/members`,
    body,
    options,
  );

/** Ends a membership; the person's account stays. */
export const removeMember = (organizationId: Uuid, userId: Uuid, options?: RequestOptions) =>
  apiClient.del<void>(
    apiPath`/organizations/${organizationId}/members/${userId}`,
    undefined,
    options,
  );

export type ProjectParams = PageParams & { readonly organization_id?: Uuid };

export const listProjects = (params: ProjectParams = {}, options?: RequestOptions) =>
  apiClient.get<Page<Project>>('/projects', params, options);

export type NewProject = Pick<Project, 'organization_id' | 'name' | 'slug' | 'description'>;

export const createProject = (body: NewProject, options?: RequestOptions) =>
  apiClient.post<Project>('/projects', body, options);

export const getProject = (id: Uuid, options?: RequestOptions) =>
  apiClient.get<Project>(apiPath`/projects/${id}`, undefined, options);

/** The project, or null when the server no longer has it. */
export const findProject = (id: Uuid, options?: RequestOptions) =>
  apiClient.getOptional<Project>(apiPath`/projects/${id}`, undefined, options);

export type ProjectChanges = Partial<Pick<Project, 'name' | 'slug' | 'description'>>;

export const updateProject = (id: Uuid, changes: ProjectChanges, options?: RequestOptions) =>
  apiClient.patch<Project>(apiPath`/projects/${id}`, changes, options);

export const deleteProject = (id: Uuid, options?: RequestOptions) =>
  apiClient.del<void>(apiPath`/projects/${id}`, undefined, options);
