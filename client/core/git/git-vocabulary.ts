import { defineLabels, defineLookup, type ValueOf } from '../vocabulary';

// Words of the host's git commands, listed once; the tables below must cover exactly these.
const CHANGE_STATUSES = [
  'added',
  'modified',
  'deleted',
  'renamed',
  'copied',
  'typechange',
  'untracked',
  'conflicted',
] as const;
const CONFLICT_KINDS = [
  'both_modified',
  'both_added',
  'added_by_us',
  'added_by_them',
  'deleted_by_us',
  'deleted_by_them',
] as const;
const OPERATIONS = ['merge', 'rebase', 'cherry_pick', 'revert', 'none'] as const;

const changeLabels = defineLabels(CHANGE_STATUSES, {
  added: 'Added',
  modified: 'Modified',
  deleted: 'Deleted',
  renamed: 'Renamed',
  copied: 'Copied',
  typechange: 'Type changed',
  untracked: 'Untracked',
  conflicted: 'Conflicted',
});

/** How one file of a working copy differs, with the letter shown on its badge. */
export const GitChangeStatus = {
  ...changeLabels,
  letter: defineLookup<ValueOf<typeof changeLabels>, string>({
    added: 'A',
    modified: 'M',
    deleted: 'D',
    renamed: 'R',
    copied: 'C',
    typechange: 'T',
    untracked: 'U',
    conflicted: '!',
  }),
};
export type GitChangeStatus = ValueOf<typeof GitChangeStatus>;

export const ConflictKind = defineLabels(CONFLICT_KINDS, {
  both_modified: 'Both modified',
  both_added: 'Both added',
  added_by_us: 'Added by us',
  added_by_them: 'Added by them',
  deleted_by_us: 'Deleted by us',
  deleted_by_them: 'Deleted by them',
});
export type ConflictKind = ValueOf<typeof ConflictKind>;

/** An operation the working copy is in the middle of. */
export const GitOperation = defineLabels(OPERATIONS, {
  merge: 'Merge in progress',
  rebase: 'Rebase in progress',
  cherry_pick: 'Cherry-pick in progress',
  revert: 'Revert in progress',
  none: 'No operation in progress',
});
export type GitOperation = ValueOf<typeof GitOperation>;
