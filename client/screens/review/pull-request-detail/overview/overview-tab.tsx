import type { Branch, PullRequest, Repository } from '@vantor/contract';
import type { MergeMethod } from '../../../../core/vocabulary';
import { useReviews, useTimeline } from '../api/get-pull-request-parts';
import type { MergeState } from '../merge-rules';
import { DescriptionPanel } from './description-panel';
import { MergeBox } from './merge-box';
import { ReviewSummaryPanel } from './review-summary-panel';
import { TimelinePanel } from './timeline-panel';

export interface OverviewTabProps {
  pullRequest: PullRequest;
  repository: Repository | undefined;
  branches: readonly Branch[] | null;
  mergeState: MergeState;
  strategy: MergeMethod;
  onStrategyChange: (strategy: MergeMethod) => void;
  /** The rail shows the description, so this tab does not. */
  descriptionInRail: boolean;
}

export function OverviewTab({
  pullRequest,
  repository,
  branches,
  mergeState,
  strategy,
  onStrategyChange,
  descriptionInRail,
}: OverviewTabProps) {
  const timeline = useTimeline(pullRequest.id);
  const reviews = useReviews(pullRequest.id);
  return (
    <div className="flex max-w-[900px] flex-col gap-4">
      {!descriptionInRail && <DescriptionPanel pullRequest={pullRequest} />}
      <ReviewSummaryPanel pullRequest={pullRequest} />
      <MergeBox
        pullRequest={pullRequest}
        state={mergeState}
        repository={repository}
        branches={branches}
        strategy={strategy}
        onStrategyChange={onStrategyChange}
      />
      <TimelinePanel events={timeline} reviews={reviews} />
    </div>
  );
}
