import { Table } from './table';
import type {
  ActivityRow,
  AuditRow,
  BranchRow,
  CheckRow,
  CommitRow,
  DeploymentRow,
  EnvironmentRow,
  FileRow,
  IssueCommentRow,
  IssueRow,
  LabelRow,
  LogLineRow,
  MembershipRow,
  NotificationRow,
  OrganizationRow,
  ProjectRow,
  PullRequestRow,
  RepositoryRow,
  ReviewRow,
  TargetRow,
  ThreadCommentRow,
  ThreadRow,
  UserRow,
} from './rows';

/** Every record of the sandbox, in memory. */
export class Store {
  readonly users = new Table<UserRow>('user');
  readonly organizations = new Table<OrganizationRow>('organization');
  readonly memberships = new Table<MembershipRow>('membership', 'organization_id');
  readonly projects = new Table<ProjectRow>('project', 'organization_id');
  readonly repositories = new Table<RepositoryRow>('repository', 'project_id');
  readonly branches = new Table<BranchRow>('branch', 'repository_id');
  readonly commits = new Table<CommitRow>('commit', 'repository_id');
  readonly labels = new Table<LabelRow>('label', 'repository_id');
  readonly pullRequests = new Table<PullRequestRow>('pull request', 'repository_id');
  readonly files = new Table<FileRow>('file', 'pull_request_id');
  readonly checks = new Table<CheckRow>('check', 'pull_request_id');
  readonly reviews = new Table<ReviewRow>('review', 'pull_request_id');
  readonly threads = new Table<ThreadRow>('thread', 'pull_request_id');
  readonly threadComments = new Table<ThreadCommentRow>('comment', 'thread_id');
  readonly issues = new Table<IssueRow>('issue', 'repository_id');
  readonly issueComments = new Table<IssueCommentRow>('issue comment', 'issue_id');
  readonly environments = new Table<EnvironmentRow>('environment', 'project_id');
  readonly targets = new Table<TargetRow>('deployment target', 'project_id');
  readonly deployments = new Table<DeploymentRow>('deployment', 'environment_id');
  readonly logLines = new Table<LogLineRow>('log line', 'deployment_id');
  readonly activities = new Table<ActivityRow>('activity', 'organization_id');
  readonly notifications = new Table<NotificationRow>('notification', 'user_id');
  readonly audit = new Table<AuditRow>('audit entry', 'organization_id');

  private tables(): Record<string, Table<{ id: string }>> {
    return {
      users: this.users,
      organizations: this.organizations,
      memberships: this.memberships,
      projects: this.projects,
      repositories: this.repositories,
      branches: this.branches,
      commits: this.commits,
      labels: this.labels,
      pullRequests: this.pullRequests,
      files: this.files,
      checks: this.checks,
      reviews: this.reviews,
      threads: this.threads,
      threadComments: this.threadComments,
      issues: this.issues,
      issueComments: this.issueComments,
      environments: this.environments,
      targets: this.targets,
      deployments: this.deployments,
      logLines: this.logLines,
      activities: this.activities,
      notifications: this.notifications,
      audit: this.audit,
      // Only the rows and their ids matter to a snapshot, whatever each table holds.
    } as unknown as Record<string, Table<{ id: string }>>;
  }

  clear(): void {
    for (const table of Object.values(this.tables())) table.clear();
  }

  /** Every table as plain arrays, for the state file. */
  snapshot(): Record<string, unknown[]> {
    return Object.fromEntries(
      Object.entries(this.tables()).map(([name, table]) => [name, table.all()]),
    );
  }

  /** Replaces everything with a snapshot; refuses one that is not shaped like a snapshot. */
  restore(snapshot: unknown): void {
    if (typeof snapshot !== 'object' || snapshot === null) {
      throw new Error('The state file does not hold an object.');
    }
    const source = snapshot as Record<string, unknown>;
    const tables = this.tables();
    for (const name of Object.keys(tables)) {
      const rows = source[name];
      if (!Array.isArray(rows) || !rows.every(isRow)) {
        throw new Error(`The state file has no valid "${name}" list.`);
      }
    }
    this.clear();
    for (const [name, table] of Object.entries(tables)) {
      for (const row of source[name] as { id: string }[]) table.insert(row);
    }
  }
}

function isRow(value: unknown): value is { id: string } {
  return (
    typeof value === 'object' &&
    value !== null &&
    typeof (value as { id?: unknown }).id === 'string'
  );
}
