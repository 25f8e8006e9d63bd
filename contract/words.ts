// The fixed word lists of the wire, in their declared order; display labels belong to clients.

/** Organization roles, from most to least powerful. */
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

/** Statuses of a pull request that is still to be merged or closed. */
export const OPEN_PULL_REQUEST_STATUSES = [
  'draft',
  'open',
  'approved',
  'changes_requested',
] as const satisfies readonly PullRequestStatus[];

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

export const FILE_CHANGE_STATUSES = ['added', 'modified', 'deleted', 'renamed', 'copied'] as const;
export type FileChangeStatus = (typeof FILE_CHANGE_STATUSES)[number];

/** The side of a diff a review thread is anchored to: old text on the left, new on the right. */
export const DIFF_SIDES = ['left', 'right'] as const;
export type DiffSide = (typeof DIFF_SIDES)[number];

/** The kind of one line of a structured diff; "no_newline" marks a missing final line break. */
export const DIFF_LINE_KINDS = ['context', 'added', 'removed', 'no_newline'] as const;
export type DiffLineKind = (typeof DIFF_LINE_KINDS)[number];

export const LABEL_COLORS = ['purple', 'blue', 'amber', 'green', 'red', 'gray'] as const;
export type LabelColor = (typeof LABEL_COLORS)[number];

export const MERGE_METHODS = ['merge', 'squash', 'rebase'] as const;
export type MergeMethod = (typeof MERGE_METHODS)[number];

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

/** Statuses of a deployment that is still running; the others are final. */
export const ACTIVE_DEPLOYMENT_STATUSES = [
  'queued',
  'preparing',
  'building',
  'deploying',
  'health_check',
] as const satisfies readonly DeploymentStatus[];

export const STEP_STATUSES = ['pending', 'running', 'success', 'failure', 'skipped'] as const;
export type StepStatus = (typeof STEP_STATUSES)[number];

export const DEPLOYMENT_STRATEGIES = ['rolling', 'blue_green', 'canary', 'recreate'] as const;
export type DeploymentStrategy = (typeof DEPLOYMENT_STRATEGIES)[number];

export const ENVIRONMENT_KINDS = ['production', 'staging', 'development', 'preview'] as const;
export type EnvironmentKind = (typeof ENVIRONMENT_KINDS)[number];

export const ENVIRONMENT_STATUSES = [
  'active',
  'deploying',
  'failed',
  'sleeping',
  'destroyed',
] as const;
export type EnvironmentStatus = (typeof ENVIRONMENT_STATUSES)[number];

export const TARGET_KINDS = [
  'docker',
  'docker_compose',
  'ssh',
  'kubernetes',
  'custom_webhook',
  'vantor_agent',
] as const;
export type TargetKind = (typeof TARGET_KINDS)[number];

export const LOG_LEVELS = ['debug', 'info', 'warn', 'error'] as const;
export type LogLevel = (typeof LOG_LEVELS)[number];

/** A branch compared with its repository's default branch. */
export const BRANCH_STATUSES = ['clean', 'ahead', 'behind', 'diverged', 'deploying'] as const;
export type BranchStatus = (typeof BRANCH_STATUSES)[number];

export const ISSUE_STATES = ['open', 'closed'] as const;
export type IssueState = (typeof ISSUE_STATES)[number];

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

export const NOTIFICATION_KINDS = [
  'review_requested',
  'review_approved',
  'changes_requested',
  'ci_failed',
  'deployment_started',
  'deployment_failed',
  'deployment_succeeded',
  'mention',
  'comment',
  'branch_protection',
] as const;
export type NotificationKind = (typeof NOTIFICATION_KINDS)[number];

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
