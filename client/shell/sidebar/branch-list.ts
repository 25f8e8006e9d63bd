import type { Branch } from '@vantor/contract';
import type { Tone } from '../../core/vocabulary';

/** Branches listed before "more…" is chosen. */
export const FOLDED_BRANCH_COUNT = 6;

/** The default branch first, the others in the server's order. */
export function orderBranches(branches: readonly Branch[], defaultBranch: string): Branch[] {
  const first = branches.filter((branch) => branch.name === defaultBranch);
  return [...first, ...branches.filter((branch) => branch.name !== defaultBranch)];
}

/** The branches on show, and how many the "more…" button stands for. */
export function foldBranches(
  ordered: readonly Branch[],
  unfolded: boolean,
): { shown: readonly Branch[]; hidden: number } {
  if (unfolded || ordered.length <= FOLDED_BRANCH_COUNT) return { shown: ordered, hidden: 0 };
  return {
    shown: ordered.slice(0, FOLDED_BRANCH_COUNT),
    hidden: ordered.length - FOLDED_BRANCH_COUNT,
  };
}

export interface BranchDot {
  /** "orange" is the warning family's orange, for a branch that only fell behind. */
  tone: Tone | 'orange';
  label: string;
  hollow: boolean;
}

/** The dot at the end of a branch row, first matching rule first. */
export function branchDot(
  branch: Pick<Branch, 'status' | 'ahead' | 'behind'>,
  current: boolean,
): BranchDot {
  if (current) return { tone: 'accent', label: 'Current branch', hollow: false };
  if (branch.status === 'deploying') return { tone: 'info', label: 'Deploying', hollow: false };
  if (branch.status === 'diverged') {
    return { tone: 'danger', label: 'Diverged from the default branch', hollow: false };
  }
  if (branch.behind > 0 && branch.ahead === 0) {
    return { tone: 'orange', label: 'Behind the default branch', hollow: false };
  }
  if (branch.ahead > 0 || branch.behind > 0) {
    return { tone: 'success', label: 'Ahead of the default branch', hollow: false };
  }
  return { tone: 'muted', label: 'Up to date', hollow: true };
}
