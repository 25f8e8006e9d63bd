// What the store keeps. People are referenced by id and counts are derived on output,
// so a renamed user or a new review shows up everywhere at once.
import type { DiffRecipe } from '../diff/diff-recipe';
import type {
  ActivityKind,
  DiffSide,
  FileChangeStatus,
  IssueState,
  PullRequestStatus,
  ReviewState,
  Role,
} from '@vantor/contract';
import type {
  AuditEntry,
  CheckRun,
  Commit,
  Deployment,
  DeploymentLogLine,
  DeploymentTarget,
  Environment,
  Label,
  Milestone,
  Notification,
  Organization,
  Project,
  Repository,
  User,
} from './records';

export type UserRow = User;
export type OrganizationRow = Organization;
export type ProjectRow = Project;
export type RepositoryRow = Omit<Repository, 'open_pr_count'>;
export type CommitRow = Commit;
export type CheckRow = CheckRun;
export type EnvironmentRow = Environment;
export interface TargetRow extends DeploymentTarget {
  /**
   * The write-only settings (signing secret, agent token), kept to sign deliveries and never
   * presented. Absent in rows stored before they were kept.
   */
  write_only?: Record<string, string>;
}
export type LogLineRow = DeploymentLogLine;
export type NotificationRow = Notification;

export interface MembershipRow {
  id: string;
  organization_id: string;
  user_id: string;
  role: Role;
  created_at: string;
}

export interface BranchRow {
  id: string;
  repository_id: string;
  name: string;
  protected: boolean;
  /** Commit ids reachable from the branch head, newest first. */
  commit_ids: string[];
}

export interface LabelRow extends Label {
  repository_id: string;
}

export interface ReviewerRow {
  user_id: string;
  state: ReviewState;
  requested_at: string;
  responded_at: string | null;
}

export interface PullRequestRow {
  id: string;
  number: number;
  repository_id: string;
  project_id: string;
  author_id: string;
  source_branch: string;
  target_branch: string;
  title: string;
  description: string;
  status: PullRequestStatus;
  draft: boolean;
  mergeable: boolean | null;
  merge_commit_sha: string | null;
  label_ids: string[];
  milestone: Milestone | null;
  reviewers: ReviewerRow[];
  /** Frozen once the pull request is merged or closed; null while it follows its branches. */
  commit_ids: string[] | null;
  created_at: string;
  updated_at: string;
  merged_at: string | null;
  closed_at: string | null;
}

export interface FileRow {
  id: string;
  pull_request_id: string;
  path: string;
  previous_path: string | null;
  status: FileChangeStatus;
  additions: number;
  deletions: number;
  language: string;
  binary: boolean;
  /** How the diff is generated; it is rebuilt from this on demand. */
  diff: DiffRecipe;
}

export interface ReviewRow {
  id: string;
  pull_request_id: string;
  reviewer_id: string;
  state: ReviewState;
  body: string | null;
  submitted_at: string;
}

export interface ThreadRow {
  id: string;
  pull_request_id: string;
  path: string;
  line: number;
  side: DiffSide;
  resolved: boolean;
  created_at: string;
}

export interface ThreadCommentRow {
  id: string;
  thread_id: string;
  author_id: string;
  body: string;
  suggestion: string | null;
  created_at: string;
}

export interface DeploymentRow extends Omit<Deployment, 'triggered_by'> {
  triggered_by_id: string;
}

export interface ActivityRow {
  id: string;
  organization_id: string;
  project_id: string | null;
  kind: ActivityKind;
  actor_id: string;
  title: string;
  subtitle: string | null;
  target_type: string;
  target_id: string | null;
  created_at: string;
}

export interface IssueRow {
  id: string;
  number: number;
  repository_id: string;
  title: string;
  body: string;
  state: IssueState;
  label_ids: string[];
  assignee_ids: string[];
  author_id: string;
  created_at: string;
  updated_at: string;
}

export interface IssueCommentRow {
  id: string;
  issue_id: string;
  author_id: string;
  body: string;
  created_at: string;
}

export interface AuditRow extends AuditEntry {
  organization_id: string;
}
