// Wire shapes of the platform API: snake_case members exactly as clients read them.

export type Uuid = string;
export type Timestamp = string;
export type JsonValue =
  string | number | boolean | null | JsonValue[] | { [key: string]: JsonValue };

export const ROLES = ['owner', 'admin', 'maintainer', 'developer', 'reviewer', 'viewer'] as const;
export type Role = (typeof ROLES)[number];

export const PULL_REQUEST_STATUSES = [
  'draft',
  'open',
  'approved',
  'changes_requested',
  'merged',
  'closed',
] as const;
export type PullRequestStatus = (typeof PULL_REQUEST_STATUSES)[number];
export const OPEN_PULL_REQUEST_STATUSES: readonly PullRequestStatus[] = [
  'draft',
  'open',
  'approved',
  'changes_requested',
];

export const REVIEW_STATES = [
  'pending',
  'commented',
  'approved',
  'changes_requested',
  'dismissed',
] as const;
export type ReviewState = (typeof REVIEW_STATES)[number];

export const CHECK_STATUSES = [
  'queued',
  'in_progress',
  'success',
  'failure',
  'skipped',
  'cancelled',
] as const;
export type CheckStatus = (typeof CHECK_STATUSES)[number];

export const DEPLOYMENT_STATUSES = [
  'queued',
  'preparing',
  'building',
  'deploying',
  'health_check',
  'active',
  'failed',
  'rolled_back',
  'cancelled',
] as const;
export type DeploymentStatus = (typeof DEPLOYMENT_STATUSES)[number];
export const ACTIVE_DEPLOYMENT_STATUSES: readonly DeploymentStatus[] = [
  'queued',
  'preparing',
  'building',
  'deploying',
  'health_check',
];

export type StepStatus = 'pending' | 'running' | 'success' | 'failure' | 'skipped';
export const DEPLOYMENT_STRATEGIES = ['rolling', 'blue_green', 'canary', 'recreate'] as const;
export type DeploymentStrategy = (typeof DEPLOYMENT_STRATEGIES)[number];
export const ENVIRONMENT_KINDS = ['production', 'staging', 'development', 'preview'] as const;
export type EnvironmentKind = (typeof ENVIRONMENT_KINDS)[number];
export type EnvironmentStatus = 'active' | 'deploying' | 'failed' | 'sleeping' | 'destroyed';
export const TARGET_KINDS = [
  'docker',
  'docker_compose',
  'ssh',
  'kubernetes',
  'custom_webhook',
  'vantor_agent',
] as const;
export type TargetKind = (typeof TARGET_KINDS)[number];
export type FileChangeStatus = 'added' | 'modified' | 'deleted' | 'renamed' | 'copied';
export type BranchStatus = 'clean' | 'ahead' | 'behind' | 'diverged' | 'deploying';
export type DiffSide = 'left' | 'right';
export const LABEL_COLORS = ['purple', 'blue', 'amber', 'green', 'red', 'gray'] as const;
export type LabelColor = (typeof LABEL_COLORS)[number];
export type LogLevel = 'debug' | 'info' | 'warn' | 'error';
export type IssueState = 'open' | 'closed';
export const ACTIVITY_KINDS = [
  'commit_pushed',
  'branch_created',
  'branch_deleted',
  'pr_opened',
  'pr_merged',
  'pr_closed',
  'review_requested',
  'review_approved',
  'review_changes_requested',
  'review_commented',
  'ci_started',
  'ci_passed',
  'ci_failed',
  'deployment_started',
  'deployment_succeeded',
  'deployment_failed',
  'environment_updated',
] as const;
export type ActivityKind = (typeof ACTIVITY_KINDS)[number];
export type NotificationKind =
  | 'review_requested'
  | 'review_approved'
  | 'changes_requested'
  | 'ci_failed'
  | 'deployment_started'
  | 'deployment_failed'
  | 'deployment_succeeded'
  | 'mention'
  | 'comment'
  | 'branch_protection';
export const MERGE_METHODS = ['merge', 'squash', 'rebase'] as const;
export type MergeMethod = (typeof MERGE_METHODS)[number];
export const SEARCH_KINDS = [
  'repository',
  'file',
  'commit',
  'pull_request',
  'issue',
  'user',
  'deployment',
  'environment',
] as const;
export type SearchKind = (typeof SEARCH_KINDS)[number];

export interface User {
  id: Uuid;
  login: string;
  name: string;
  email: string;
  avatar_url: string;
  role_hint: string | null;
  created_at: Timestamp;
  updated_at: Timestamp;
}

export interface Organization {
  id: Uuid;
  name: string;
  slug: string;
  avatar_url: string;
  created_at: Timestamp;
}

export interface OrganizationMember {
  user: User;
  role: Role;
  created_at: Timestamp;
}

export interface Project {
  id: Uuid;
  organization_id: Uuid;
  name: string;
  slug: string;
  description: string;
  created_at: Timestamp;
  updated_at: Timestamp;
}

export interface Repository {
  id: Uuid;
  project_id: Uuid;
  name: string;
  full_name: string;
  description: string | null;
  default_branch: string;
  private: boolean;
  provider: string;
  clone_url: string;
  local_path: string | null;
  open_pr_count: number;
  stars: number;
  created_at: Timestamp;
  updated_at: Timestamp;
}

export interface Branch {
  id: Uuid;
  repository_id: Uuid;
  name: string;
  head_sha: string;
  protected: boolean;
  ahead: number;
  behind: number;
  environment_id: Uuid | null;
  last_commit_at: Timestamp | null;
  status: BranchStatus;
}

export interface Commit {
  id: Uuid;
  repository_id: Uuid;
  sha: string;
  short_sha: string;
  message: string;
  author_name: string;
  author_login: string;
  author_avatar_url: string;
  authored_at: Timestamp;
  additions: number;
  deletions: number;
  files_changed: number;
  parents: string[];
}

export interface Label {
  id: Uuid;
  name: string;
  color: LabelColor;
}

export interface Milestone {
  id: Uuid;
  title: string;
  progress: number;
  due_on: Timestamp | null;
}

export interface ReviewRequest {
  user: User;
  state: ReviewState;
  requested_at: Timestamp;
  responded_at: Timestamp | null;
}

export interface ChecksSummary {
  total: number;
  success: number;
  failure: number;
  pending: number;
  status: CheckStatus;
}

export interface PullRequest {
  id: Uuid;
  number: number;
  repository_id: Uuid;
  project_id: Uuid;
  author: User;
  source_branch: string;
  target_branch: string;
  title: string;
  description: string;
  status: PullRequestStatus;
  draft: boolean;
  mergeable: boolean | null;
  merge_commit_sha: string | null;
  additions: number;
  deletions: number;
  changed_files: number;
  commits_count: number;
  comments_count: number;
  reviews_count: number;
  deployments_count: number;
  labels: Label[];
  milestone: Milestone | null;
  reviewers: ReviewRequest[];
  checks_summary: ChecksSummary;
  created_at: Timestamp;
  updated_at: Timestamp;
  merged_at: Timestamp | null;
  closed_at: Timestamp | null;
}

export interface CheckRun {
  id: Uuid;
  pull_request_id: Uuid;
  name: string;
  status: CheckStatus;
  conclusion: string | null;
  duration_ms: number | null;
  details_url: string | null;
  started_at: Timestamp;
  completed_at: Timestamp | null;
}

export interface PullRequestFile {
  id: Uuid;
  pull_request_id: Uuid;
  path: string;
  previous_path: string | null;
  status: FileChangeStatus;
  additions: number;
  deletions: number;
  language: string;
  binary: boolean;
  patch: string | null;
  viewed: boolean;
}

export interface DiffSegment {
  text: string;
  emphasis: boolean;
}

export interface DiffLine {
  kind: 'context' | 'added' | 'removed' | 'no_newline';
  old_number: number | null;
  new_number: number | null;
  content: string;
  segments: DiffSegment[];
}

export interface DiffHunk {
  header: string;
  old_start: number;
  old_lines: number;
  new_start: number;
  new_lines: number;
  section: string | null;
  lines: DiffLine[];
}

export interface FileDiff {
  path: string;
  previous_path: string | null;
  status: FileChangeStatus;
  language: string;
  binary: boolean;
  additions: number;
  deletions: number;
  hunks: DiffHunk[];
  truncated: boolean;
}

export interface Review {
  id: Uuid;
  pull_request_id: Uuid;
  reviewer: User;
  state: ReviewState;
  body: string | null;
  submitted_at: Timestamp;
}

export interface ThreadComment {
  id: Uuid;
  thread_id: Uuid;
  author: User;
  body: string;
  suggestion: string | null;
  created_at: Timestamp;
}

export interface ReviewThread {
  id: Uuid;
  pull_request_id: Uuid;
  path: string;
  line: number;
  side: DiffSide;
  resolved: boolean;
  comments: ThreadComment[];
  created_at: Timestamp;
}

export interface DeploymentStep {
  name: string;
  status: StepStatus;
  duration_ms: number | null;
  started_at: Timestamp | null;
  exit_code: number | null;
}

export interface Deployment {
  id: Uuid;
  project_id: Uuid;
  environment_id: Uuid;
  environment_name: string;
  repository_id: Uuid;
  branch: string;
  commit_sha: string;
  short_sha: string;
  commit_message: string;
  pull_request_number: number | null;
  status: DeploymentStatus;
  triggered_by: User;
  strategy: DeploymentStrategy;
  url: string | null;
  previous_commit_sha: string | null;
  image_digest: string | null;
  duration_ms: number | null;
  steps: DeploymentStep[];
  created_at: Timestamp;
  started_at: Timestamp | null;
  finished_at: Timestamp | null;
}

export interface DeploymentLogLine {
  id: Uuid;
  deployment_id: Uuid;
  timestamp: Timestamp;
  level: LogLevel;
  message: string;
  step: string | null;
  worker_id: string | null;
}

export interface DeploymentTarget {
  id: Uuid;
  project_id: Uuid;
  name: string;
  kind: TargetKind;
  config: JsonValue;
  strategy: DeploymentStrategy;
  created_at: Timestamp;
}

export interface Environment {
  id: Uuid;
  project_id: Uuid;
  name: string;
  slug: string;
  kind: EnvironmentKind;
  status: EnvironmentStatus;
  branch: string;
  commit_sha: string | null;
  url: string | null;
  deployment_target_id: Uuid | null;
  auto_deploy: boolean;
  protected: boolean;
  last_deployed_at: Timestamp | null;
  created_at: Timestamp;
  updated_at: Timestamp;
}

export interface ActivityEvent {
  id: Uuid;
  organization_id: Uuid;
  project_id: Uuid | null;
  kind: ActivityKind;
  actor: User;
  title: string;
  subtitle: string | null;
  target_type: string;
  target_id: Uuid | null;
  created_at: Timestamp;
}

export interface Notification {
  id: Uuid;
  user_id: Uuid;
  kind: NotificationKind;
  title: string;
  body: string;
  link: string | null;
  read: boolean;
  created_at: Timestamp;
}

export interface Issue {
  id: Uuid;
  number: number;
  repository_id: Uuid;
  title: string;
  body: string;
  state: IssueState;
  labels: Label[];
  assignees: User[];
  author: User;
  comments_count: number;
  created_at: Timestamp;
}

export interface IssueComment {
  id: string;
  issue_id: Uuid;
  author: User;
  body: string;
  created_at: Timestamp;
}

export interface SearchHit {
  kind: SearchKind;
  id: string;
  title: string;
  subtitle: string | null;
  link: string;
}

export interface AuditEntry {
  id: Uuid;
  actor_login: string;
  action: string;
  resource_type: string;
  resource_id: string;
  ip: string;
  user_agent: string;
  created_at: Timestamp;
}

export interface Page<T> {
  items: T[];
  total: number;
  page: number;
  has_more: boolean;
}

export interface DeploymentProgress {
  deployment_id: Uuid;
  environment_id: Uuid;
  status: DeploymentStatus;
  progress: number;
  step: string | null;
}
