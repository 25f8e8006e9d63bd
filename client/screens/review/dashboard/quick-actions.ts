import type { WorkspaceStatus } from '../../../core/workspace';

export interface QuickActionInputs {
  readonly workspaceStatus: WorkspaceStatus;
  readonly repositorySelected: boolean;
  readonly repositoryLoaded: boolean;
  readonly branchCount: number;
  readonly environmentCount: number;
}

export interface QuickActionReasons {
  readonly newPullRequest: string | null;
  readonly newBranch: string | null;
  readonly deploy: string | null;
  readonly openRepository: string | null;
}

const PICK_REPOSITORY = 'Select a repository in the sidebar first.';

/** Why each header action cannot act now, or null when it can. */
export function quickActionReasons(inputs: QuickActionInputs): QuickActionReasons {
  if (inputs.workspaceStatus === 'empty') {
    const reason = 'Create a project first.';
    return { newPullRequest: reason, newBranch: reason, deploy: reason, openRepository: reason };
  }
  return {
    newPullRequest: !inputs.repositorySelected
      ? PICK_REPOSITORY
      : inputs.branchCount < 2
        ? 'This repository needs at least two branches to open a pull request.'
        : null,
    newBranch: !inputs.repositorySelected
      ? PICK_REPOSITORY
      : inputs.branchCount === 0
        ? 'This repository has no branch to start from yet.'
        : null,
    deploy:
      inputs.environmentCount === 0 ? 'This project has no environments to deploy to yet.' : null,
    openRepository: inputs.repositoryLoaded ? null : PICK_REPOSITORY,
  };
}
