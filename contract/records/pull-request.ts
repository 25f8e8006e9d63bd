import type { z } from 'zod';
import {
  CHECK_STATUSES,
  LABEL_COLORS,
  PULL_REQUEST_STATUSES,
  REVIEW_STATES,
  type CheckStatus,
} from '../words';
import {
  booleanSchema,
  integerSchema,
  list,
  oneOf,
  record,
  textSchema,
  timestampSchema,
  uuidSchema,
} from './primitives';
import { userSchema } from './user';

export const labelSchema = record({
  id: uuidSchema,
  name: textSchema,
  color: oneOf(LABEL_COLORS),
});
export type Label = z.output<typeof labelSchema>;

export const milestoneSchema = record({
  id: uuidSchema,
  title: textSchema,
  /** Percent done, 0 to 100. */
  progress: integerSchema,
  due_on: timestampSchema.nullable(),
});
export type Milestone = z.output<typeof milestoneSchema>;

export const reviewRequestSchema = record({
  user: userSchema,
  state: oneOf(REVIEW_STATES),
  requested_at: timestampSchema,
  responded_at: timestampSchema.nullable(),
});
export type ReviewRequest = z.output<typeof reviewRequestSchema>;

export const checksSummarySchema = record({
  total: integerSchema,
  success: integerSchema,
  failure: integerSchema,
  pending: integerSchema,
  status: oneOf(CHECK_STATUSES),
});
export type ChecksSummary = z.output<typeof checksSummarySchema>;

export const pullRequestSchema = record({
  id: uuidSchema,
  number: integerSchema,
  repository_id: uuidSchema,
  project_id: uuidSchema,
  author: userSchema,
  source_branch: textSchema,
  target_branch: textSchema,
  title: textSchema,
  description: textSchema,
  status: oneOf(PULL_REQUEST_STATUSES),
  draft: booleanSchema,
  /** Null while the server has not computed it. */
  mergeable: booleanSchema.nullable(),
  merge_commit_sha: textSchema.nullable(),
  additions: integerSchema,
  deletions: integerSchema,
  changed_files: integerSchema,
  commits_count: integerSchema,
  comments_count: integerSchema,
  reviews_count: integerSchema,
  deployments_count: integerSchema,
  labels: list(labelSchema),
  milestone: milestoneSchema.nullable(),
  reviewers: list(reviewRequestSchema),
  checks_summary: checksSummarySchema,
  created_at: timestampSchema,
  updated_at: timestampSchema,
  merged_at: timestampSchema.nullable(),
  closed_at: timestampSchema.nullable(),
});
export type PullRequest = z.output<typeof pullRequestSchema>;

/** The check status a summary stands for; failures win over pending work, pending over success. */
export function rollupChecksStatus(
  summary: Pick<ChecksSummary, 'total' | 'success' | 'failure' | 'pending'>,
): CheckStatus {
  if (summary.failure > 0) return 'failure';
  if (summary.pending > 0) return 'in_progress';
  // A missing total counts as none.
  if (!(summary.total > 0)) return 'queued';
  if (summary.success >= summary.total) return 'success';
  return 'skipped';
}
