// Who may see and change what: every record belongs to one organization, and a user sees
// only the organizations they are a member of. Records of others answer 404, as if absent.
import { hasPermission, whatPermissionAllows, type Permission } from '../auth/permissions';
import { ApiFailure } from '../http/api-failure';
import type { Role } from '@vantor/contract';
import type { User } from '../data/records';
import type {
  DeploymentRow,
  EnvironmentRow,
  IssueRow,
  ProjectRow,
  PullRequestRow,
  RepositoryRow,
  TargetRow,
  ThreadRow,
} from '../data/rows';
import type { Store } from '../data/store';

export class Access {
  constructor(private readonly store: Store) {}

  roleIn(userId: string, organizationId: string): Role | undefined {
    return this.store.memberships
      .in(organizationId)
      .find((membership) => membership.user_id === userId)?.role;
  }

  organizationIdsOf(userId: string): Set<string> {
    return new Set(
      this.store.memberships
        .filter((membership) => membership.user_id === userId)
        .map((membership) => membership.organization_id),
    );
  }

  /** Ids of the projects the user can see. */
  projectIdsOf(userId: string): Set<string> {
    const organizations = this.organizationIdsOf(userId);
    return new Set(
      this.store.projects
        .filter((project) => organizations.has(project.organization_id))
        .map((project) => project.id),
    );
  }

  organizationOfProject(projectId: string): string {
    return this.store.projects.require(projectId).organization_id;
  }

  /** Refuses with 403 unless the user's role in the organization holds the permission. */
  demand(user: User, organizationId: string, permission: Permission): void {
    const role = this.roleIn(user.id, organizationId);
    if (role && hasPermission(role, permission)) return;
    const organization = this.store.organizations.get(organizationId)?.name ?? 'this organization';
    throw ApiFailure.forbidden(
      `Your role (${role ?? 'none'}) in ${organization} does not allow ${whatPermissionAllows(permission)}.`,
    );
  }

  demandInProject(user: User, projectId: string, permission: Permission): void {
    this.demand(user, this.organizationOfProject(projectId), permission);
  }

  organization(user: User, id: string) {
    const organization = this.store.organizations.require(id);
    if (!this.roleIn(user.id, id)) throw this.hidden('organization', id);
    return organization;
  }

  project(user: User, id: string): ProjectRow {
    const project = this.store.projects.get(id);
    if (!project || !this.roleIn(user.id, project.organization_id))
      throw this.hidden('project', id);
    return project;
  }

  repository(user: User, id: string): RepositoryRow {
    const repository = this.store.repositories.get(id);
    if (!repository || !this.canSeeProject(user, repository.project_id)) {
      throw this.hidden('repository', id);
    }
    return repository;
  }

  pullRequest(user: User, id: string): PullRequestRow {
    const pullRequest = this.store.pullRequests.get(id);
    if (!pullRequest || !this.canSeeProject(user, pullRequest.project_id)) {
      throw this.hidden('pull request', id);
    }
    return pullRequest;
  }

  thread(user: User, id: string): ThreadRow {
    const thread = this.store.threads.get(id);
    if (!thread) throw this.hidden('thread', id);
    this.pullRequest(user, thread.pull_request_id);
    return thread;
  }

  issue(user: User, id: string): IssueRow {
    const issue = this.store.issues.get(id);
    if (!issue) throw this.hidden('issue', id);
    this.repository(user, issue.repository_id);
    return issue;
  }

  environment(user: User, id: string): EnvironmentRow {
    const environment = this.store.environments.get(id);
    if (!environment || !this.canSeeProject(user, environment.project_id)) {
      throw this.hidden('environment', id);
    }
    return environment;
  }

  target(user: User, id: string): TargetRow {
    const target = this.store.targets.get(id);
    if (!target || !this.canSeeProject(user, target.project_id)) {
      throw this.hidden('deployment target', id);
    }
    return target;
  }

  deployment(user: User, id: string): DeploymentRow {
    const deployment = this.store.deployments.get(id);
    if (!deployment || !this.canSeeProject(user, deployment.project_id)) {
      throw this.hidden('deployment', id);
    }
    return deployment;
  }

  private canSeeProject(user: User, projectId: string): boolean {
    const project = this.store.projects.get(projectId);
    return project !== undefined && this.roleIn(user.id, project.organization_id) !== undefined;
  }

  private hidden(noun: string, id: string): ApiFailure {
    return ApiFailure.notFound(`No ${noun} has the id ${id}.`);
  }
}
