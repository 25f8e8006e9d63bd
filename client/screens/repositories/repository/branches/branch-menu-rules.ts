import type { Branch } from '@vantor/contract';

export interface BranchMenuRules {
  /** Why each item cannot act; null when it can. */
  readonly checkout: string | null;
  readonly pullRequest: string | null;
  /** Renaming and deleting share their rule. */
  readonly change: string | null;
}

export function branchMenuRules(
  branch: Pick<Branch, 'name' | 'protected'>,
  defaultBranch: string,
  checkedOut: boolean,
  localReason: string | null,
): BranchMenuRules {
  const isDefault = branch.name === defaultBranch;
  return {
    checkout: localReason ?? (checkedOut ? 'already checked out' : null),
    pullRequest: isDefault ? 'nothing to merge' : null,
    change: branch.protected
      ? `${branch.name} is protected`
      : isDefault
        ? 'The default branch cannot be deleted'
        : null,
  };
}
