import { formatCount } from '../../../core/format';
import { displayName, type Branch, type PullRequest } from '@vantor/contract';
import type { MergeMethod } from '../../../core/vocabulary';
import { reviewersOf } from '../../shared/pull-requests/pull-request-parts';

/** Approving reviews a protected target branch asks for. */
export const REQUIRED_APPROVALS = 1;

export interface MergeBlocker {
  readonly id: string;
  readonly severity: 'error' | 'warning';
  readonly message: string;
}

export interface MergeState {
  readonly blockers: readonly MergeBlocker[];
  /** Conditions that are met, in the order of the rules. */
  readonly satisfied: readonly string[];
  readonly approvals: number;
  readonly protectedTarget: boolean;
  /** No blocker is an error; warnings do not block. */
  readonly canMerge: boolean;
}

/** What is known while the pull request loads: nothing, and no merging. */
export const UNKNOWN_MERGE_STATE: MergeState = {
  blockers: [],
  satisfied: [],
  approvals: 0,
  protectedTarget: false,
  canMerge: false,
};

const count = (n: number, singular: string, plural: string) =>
  `${formatCount(n)} ${n === 1 ? singular : plural}`;

type MergeFacts = Pick<
  PullRequest,
  | 'status'
  | 'draft'
  | 'mergeable'
  | 'source_branch'
  | 'target_branch'
  | 'checks_summary'
  | 'reviewers'
>;

/**
 * How ready the pull request is to merge, by the rules of the platform. It guides the user and
 * disables controls; the server has the last word. A target branch that is not among `branches`
 * counts as unprotected.
 */
export function mergeState(pullRequest: MergeFacts, branches: readonly Branch[] = []): MergeState {
  const blockers: MergeBlocker[] = [];
  const satisfied: string[] = [];
  const error = (id: string, message: string) => blockers.push({ id, severity: 'error', message });
  const source = pullRequest.source_branch;
  const target = pullRequest.target_branch;

  if (pullRequest.status === 'merged')
    error('merged', 'This pull request has already been merged.');
  if (pullRequest.status === 'closed') {
    error('closed', 'This pull request is closed. Reopen it before merging.');
  }
  if (pullRequest.draft || pullRequest.status === 'draft') {
    error('draft', 'Draft pull requests cannot be merged until they are marked ready for review.');
  }

  if (pullRequest.mergeable === false) {
    error('conflicts', `${source} has conflicts with ${target} that must be resolved.`);
  } else if (pullRequest.mergeable === true) {
    satisfied.push('No conflicts with the base branch');
  }

  const checks = pullRequest.checks_summary;
  if (checks?.failure > 0) {
    error(
      'checks-failing',
      `${count(checks.failure, 'required check', 'required checks')} failing.`,
    );
  } else if (checks?.pending > 0) {
    blockers.push({
      id: 'checks-pending',
      severity: 'warning',
      message: `${count(checks.pending, 'check', 'checks')} still running.`,
    });
  } else if (checks?.total > 0 && checks.success >= checks.total) {
    satisfied.push(`All ${formatCount(checks.total)} checks have passed`);
  } else if (checks?.total > 0) {
    // Skipped and cancelled checks fail nothing, but "all passed" would not be true.
    satisfied.push(
      `${formatCount(checks.success)} of ${formatCount(checks.total)} checks passed, none failing`,
    );
  }

  const reviewers = reviewersOf(pullRequest);
  for (const { user, state } of reviewers) {
    if (state === 'changes_requested') {
      error(`changes-${user.id}`, `${displayName(user)} requested changes.`);
    }
  }

  const approvals = reviewers.filter(({ state }) => state === 'approved').length;
  const protectedTarget = branches.some((branch) => branch.name === target && branch.protected);
  if (protectedTarget && approvals < REQUIRED_APPROVALS) {
    error(
      'approvals',
      `${target} is protected and requires at least ${REQUIRED_APPROVALS} approving review.`,
    );
  } else if (protectedTarget) {
    satisfied.push(
      `${count(approvals, 'approving review', 'approving reviews')} on a protected branch`,
    );
  } else if (approvals > 0) {
    satisfied.push(count(approvals, 'approving review', 'approving reviews'));
  }

  return {
    blockers,
    satisfied,
    approvals,
    protectedTarget,
    canMerge: blockers.every((blocker) => blocker.severity !== 'error'),
  };
}

export interface MergeStrategy {
  /** The label of buttons that merge this way. */
  readonly actionLabel: string;
  readonly description: string;
}

export const MERGE_STRATEGIES: Readonly<Record<MergeMethod, MergeStrategy>> = {
  merge: {
    actionLabel: 'Merge pull request',
    description: 'Keeps every commit and records a merge commit on the target branch.',
  },
  squash: {
    actionLabel: 'Squash and merge',
    description: 'Combines all commits into a single commit on the target branch.',
  },
  rebase: {
    actionLabel: 'Rebase and merge',
    description: 'Replays each commit onto the target branch without a merge commit.',
  },
};

export function defaultCommitSubject(
  strategy: MergeMethod,
  pullRequest: Pick<PullRequest, 'title' | 'number' | 'source_branch'>,
): string {
  return strategy === 'squash'
    ? `${pullRequest.title} (#${pullRequest.number})`
    : `Merge pull request #${pullRequest.number} from ${pullRequest.source_branch}`;
}
