import {
  ACTIVITY_KINDS,
  BRANCH_STATUSES,
  ISSUE_STATES,
  NOTIFICATION_KINDS,
  SEARCH_KINDS,
} from '@vantor/contract';
import { defineLabels, defineTones, type ValueOf } from './enumeration';

/** A branch compared with its repository's default branch. */
export const BranchStatus = defineTones(BRANCH_STATUSES, {
  clean: { label: 'Clean', tone: 'success' },
  ahead: { label: 'Ahead', tone: 'accent' },
  behind: { label: 'Behind', tone: 'warning' },
  diverged: { label: 'Diverged', tone: 'danger' },
  deploying: { label: 'Deploying', tone: 'info' },
});
export type BranchStatus = ValueOf<typeof BranchStatus>;

export const IssueState = defineTones(ISSUE_STATES, {
  open: { label: 'Open', tone: 'success' },
  closed: { label: 'Closed', tone: 'purple' },
});
export type IssueState = ValueOf<typeof IssueState>;

/** Labels are verb phrases shown after the actor's name. */
export const ActivityKind = defineLabels(ACTIVITY_KINDS, {
  commit_pushed: 'Pushed commits',
  branch_created: 'Created branch',
  branch_deleted: 'Deleted branch',
  pr_opened: 'Opened pull request',
  pr_merged: 'Merged pull request',
  pr_closed: 'Closed pull request',
  review_requested: 'Requested review',
  review_approved: 'Approved',
  review_changes_requested: 'Requested changes',
  review_commented: 'Commented',
  ci_started: 'CI checks started',
  ci_passed: 'CI checks passed',
  ci_failed: 'CI checks failed',
  deployment_started: 'Deployment started',
  deployment_succeeded: 'Deployment succeeded',
  deployment_failed: 'Deployment failed',
  environment_updated: 'Environment updated',
});
export type ActivityKind = ValueOf<typeof ActivityKind>;

export const NotificationKind = defineTones(NOTIFICATION_KINDS, {
  review_requested: { label: 'Review requested', tone: 'accent' },
  review_approved: { label: 'Review approved', tone: 'success' },
  changes_requested: { label: 'Changes requested', tone: 'warning' },
  ci_failed: { label: 'CI failed', tone: 'danger' },
  deployment_started: { label: 'Deployment started', tone: 'accent' },
  deployment_failed: { label: 'Deployment failed', tone: 'danger' },
  deployment_succeeded: { label: 'Deployment succeeded', tone: 'success' },
  mention: { label: 'Mention', tone: 'accent' },
  comment: { label: 'Comment', tone: 'accent' },
  branch_protection: { label: 'Branch protection', tone: 'warning' },
});
export type NotificationKind = ValueOf<typeof NotificationKind>;

/** Labels are the plural group titles of search hits. */
export const SearchKind = defineLabels(SEARCH_KINDS, {
  repository: 'Repositories',
  file: 'Files',
  commit: 'Commits',
  pull_request: 'Pull Requests',
  issue: 'Issues',
  user: 'Users',
  deployment: 'Deployments',
  environment: 'Environments',
});
export type SearchKind = ValueOf<typeof SearchKind>;
