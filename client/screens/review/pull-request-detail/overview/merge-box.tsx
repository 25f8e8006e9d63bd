import { Check, GitMerge, TriangleAlert } from 'lucide-react';
import type { Branch, PullRequest, Repository } from '@vantor/contract';
import { MergeMethod } from '../../../../core/vocabulary';
import {
  Button,
  DropdownItem,
  DropdownLabel,
  IconCircle,
  type IconCircleProps,
  ReasonTooltip,
  SplitButton,
} from '../../../../kit';
import { useDeleteBranch } from '../api/use-delete-branch';
import { useMergePullRequest } from '../api/use-merge-pull-request';
import { MergeConditions } from '../merge-conditions';
import { defaultCommitSubject, MERGE_STRATEGIES, type MergeState } from '../merge-rules';

export interface MergeBoxProps {
  pullRequest: PullRequest;
  state: MergeState;
  repository: Repository | undefined;
  /** Null while the branch list loads. */
  branches: readonly Branch[] | null;
  strategy: MergeMethod;
  onStrategyChange: (strategy: MergeMethod) => void;
}

function heading(pullRequest: PullRequest, state: MergeState, checking: boolean): string {
  if (pullRequest.status === 'merged') return `Merged into ${pullRequest.target_branch}`;
  if (pullRequest.status === 'closed') return 'This pull request is closed';
  if (!state.canMerge) return 'Merging is blocked';
  if (checking) return 'Checking branch protection…';
  return `Ready to merge into ${pullRequest.target_branch}`;
}

function mark(pullRequest: PullRequest, state: MergeState): IconCircleProps {
  if (pullRequest.status === 'merged') return { icon: <GitMerge />, tone: 'purple' };
  if (!state.canMerge) return { icon: <TriangleAlert />, tone: 'danger' };
  return { icon: <Check />, tone: 'success' };
}

/** Whether the pull request can be merged, why not, and the way to do it. */
export function MergeBox({
  pullRequest,
  state,
  repository,
  branches,
  strategy,
  onStrategyChange,
}: MergeBoxProps) {
  const merge = useMergePullRequest(pullRequest.id);
  const deleteBranch = useDeleteBranch(pullRequest.repository_id);
  const merged = pullRequest.status === 'merged';
  const finished = merged || pullRequest.status === 'closed';
  const checking = branches === null;
  const mergeWith = (chosen: MergeMethod) =>
    merge.mutate({ strategy: chosen, commitTitle: defaultCommitSubject(chosen, pullRequest) });
  const firstError = state.blockers.find((blocker) => blocker.severity === 'error');
  const sourceStillThere =
    branches?.some((branch) => branch.name === pullRequest.source_branch) ?? false;
  const offerDeletion =
    merged &&
    sourceStillThere &&
    repository !== undefined &&
    pullRequest.source_branch !== pullRequest.target_branch;

  return (
    <section
      aria-labelledby="merge-box-heading"
      className="rounded-panel border border-line bg-surface"
    >
      <div className="flex items-center gap-3 border-b border-line-subtle px-3.5 py-3">
        <IconCircle size="lg" {...mark(pullRequest, state)} />
        <h2
          id="merge-box-heading"
          className="min-w-0 flex-1 truncate text-base font-semibold text-fg"
        >
          {heading(pullRequest, state, checking)}
        </h2>
        {!finished &&
          (state.canMerge ? (
            <SplitButton
              size="sm"
              leftIcon={<GitMerge className="size-3.5" />}
              loading={merge.isPending}
              disabled={checking}
              onClick={() => mergeWith(strategy)}
              menuLabel="Choose a merge strategy"
              menu={
                <>
                  <DropdownLabel>Merge strategy</DropdownLabel>
                  {MergeMethod.values.map((method) => (
                    <DropdownItem
                      key={method}
                      inset={method !== strategy}
                      icon={method === strategy ? <Check /> : undefined}
                      onSelect={() => {
                        onStrategyChange(method);
                        mergeWith(method);
                      }}
                    >
                      {MergeMethod.label(method)}
                    </DropdownItem>
                  ))}
                </>
              }
            >
              {MERGE_STRATEGIES[strategy].actionLabel}
            </SplitButton>
          ) : (
            <ReasonTooltip reason={firstError?.message ?? null}>
              <Button
                size="sm"
                variant="primary"
                disabled
                leftIcon={<GitMerge className="size-3.5" />}
              >
                {MERGE_STRATEGIES[strategy].actionLabel}
              </Button>
            </ReasonTooltip>
          ))}
      </div>
      <div className="flex flex-col gap-3 px-3.5 py-3">
        {state.blockers.length === 0 && state.satisfied.length === 0 ? (
          <p className="text-sm text-fg-3">
            {merged
              ? `${pullRequest.source_branch} is part of ${pullRequest.target_branch}.`
              : 'No branch-protection rules apply to this target branch.'}
          </p>
        ) : (
          <MergeConditions state={state} />
        )}
        {offerDeletion && (
          <div className="flex items-center gap-3">
            <Button
              size="sm"
              loading={deleteBranch.isPending}
              onClick={() => deleteBranch.mutate(pullRequest.source_branch)}
            >
              Delete {pullRequest.source_branch}
            </Button>
            <span className="text-sm text-fg-3">The branch is no longer needed.</span>
          </div>
        )}
      </div>
      <p className="border-t border-line-subtle px-3.5 py-2 text-sm text-fg-muted">
        {MERGE_STRATEGIES[strategy].description}
      </p>
    </section>
  );
}
