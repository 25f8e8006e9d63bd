import {
  CHECK_STATUSES,
  DIFF_LINE_KINDS,
  DIFF_SIDES,
  FILE_CHANGE_STATUSES,
  LABEL_COLORS,
  MERGE_METHODS,
  OPEN_PULL_REQUEST_STATUSES as openWords,
  PULL_REQUEST_STATUSES,
  REVIEW_STATES,
} from '@vantor/contract';
import { defineLabels, defineLookup, defineTones, defineValues, type ValueOf } from './enumeration';

export const PullRequestStatus = defineTones(PULL_REQUEST_STATUSES, {
  draft: { label: 'Draft', tone: 'muted' },
  open: { label: 'Open', tone: 'accent' },
  approved: { label: 'Approved', tone: 'success' },
  changes_requested: { label: 'Changes requested', tone: 'warning' },
  merged: { label: 'Merged', tone: 'purple' },
  closed: { label: 'Closed', tone: 'danger' },
});
export type PullRequestStatus = ValueOf<typeof PullRequestStatus>;

/** Statuses of a pull request that is still to be merged or closed. */
export const OPEN_PULL_REQUEST_STATUSES = defineValues(openWords);

/** "commented" reads "Reviewing": the reviewer has started but not decided. */
export const ReviewState = defineTones(REVIEW_STATES, {
  pending: { label: 'Pending', tone: 'muted' },
  commented: { label: 'Reviewing', tone: 'accent' },
  approved: { label: 'Approved', tone: 'success' },
  changes_requested: { label: 'Changes requested', tone: 'danger' },
  dismissed: { label: 'Dismissed', tone: 'muted' },
});
export type ReviewState = ValueOf<typeof ReviewState>;

export const CheckStatus = defineTones(CHECK_STATUSES, {
  queued: { label: 'Queued', tone: 'muted' },
  in_progress: { label: 'In progress', tone: 'info' },
  success: { label: 'Success', tone: 'success' },
  failure: { label: 'Failure', tone: 'danger' },
  skipped: { label: 'Skipped', tone: 'muted' },
  cancelled: { label: 'Cancelled', tone: 'muted' },
});
export type CheckStatus = ValueOf<typeof CheckStatus>;

const fileChangeLabels = defineLabels(FILE_CHANGE_STATUSES, {
  added: 'Added',
  modified: 'Modified',
  deleted: 'Deleted',
  renamed: 'Renamed',
  copied: 'Copied',
});

export const FileChangeStatus = {
  ...fileChangeLabels,
  /** The one-letter mark shown beside a changed file. */
  mark: defineLookup<ValueOf<typeof fileChangeLabels>, string>({
    added: 'A',
    modified: 'M',
    deleted: 'D',
    renamed: 'R',
    copied: 'C',
  }),
};
export type FileChangeStatus = ValueOf<typeof FileChangeStatus>;

/** The side of a diff a review thread is anchored to: old text on the left, new on the right. */
export const DiffSide = defineValues(DIFF_SIDES);
export type DiffSide = ValueOf<typeof DiffSide>;

/** The kind of one line of a structured diff; "no_newline" marks a missing final line break. */
export const DiffLineKind = defineValues(DIFF_LINE_KINDS);
export type DiffLineKind = ValueOf<typeof DiffLineKind>;

export const LabelColor = defineValues(LABEL_COLORS);
export type LabelColor = ValueOf<typeof LabelColor>;

/** The label is the text of the merge choice. */
export const MergeMethod = defineLabels(MERGE_METHODS, {
  merge: 'Create a merge commit',
  squash: 'Squash and merge',
  rebase: 'Rebase and merge',
});
export type MergeMethod = ValueOf<typeof MergeMethod>;
