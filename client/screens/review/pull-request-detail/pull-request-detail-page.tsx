import { useQueryClient } from '@tanstack/react-query';
import { PanelRightOpen } from 'lucide-react';
import { useState } from 'react';
import { useParams } from 'react-router';
import { DetailsPanel } from '../../../core/details-panel';
import { formatCount } from '../../../core/format';
import { useAddressTab, useMediaQuery } from '../../../core/hooks';
import { useProject } from '../../../core/projects';
import { useShortcut } from '../../../core/shortcuts';
import type { PullRequest } from '@vantor/contract';
import { uiStore, useUiStore } from '../../../core/stores';
import type { MergeMethod } from '../../../core/vocabulary';
import { useVisitRepository } from '../../../core/workspace';
import {
  ErrorState,
  IconButton,
  Tabs,
  TabsContent,
  TabsList,
  TabsTrigger,
  Tooltip,
} from '../../../kit';
import { CONTEXT_FRESH_MS, refreshPullRequest, usePullRequest } from './api/get-pull-request';
import { useRepository, useRepositoryBranches } from './api/get-pull-request-context';
import { CheckStatusIcon } from './checks/check-status-icon';
import { ChecksTab } from './checks/checks-tab';
import { CommitsTab } from './commits/commits-tab';
import type { DetailDialog } from './detail-dialogs';
import { useDetailRealtime } from './detail-realtime';
import { DeploymentsTab } from './deployments/deployments-tab';
import { DetailSkeleton } from './detail-skeleton';
import { DEFAULT_TAB, DETAIL_TAB_IDS, DETAIL_TABS, type DetailTab } from './detail-tabs';
import { MergeDialog } from './dialogs/merge-dialog';
import { RequestReviewDialog } from './dialogs/request-review-dialog';
import { VerdictDialog } from './dialogs/verdict-dialog';
import { FilesTab } from './files/files-tab';
import { DetailHeader } from './header/detail-header';
import { mergeState } from './merge-rules';
import { OverviewTab } from './overview/overview-tab';
import { DetailsRail } from './rail/details-rail';
import { ReviewsTab } from './reviews/reviews-tab';

function tabCount(pullRequest: PullRequest, tab: DetailTab): number | null {
  switch (tab) {
    case 'files':
      return pullRequest.changed_files;
    case 'commits':
      return pullRequest.commits_count;
    case 'checks':
      return pullRequest.checks_summary?.failure > 0 ? pullRequest.checks_summary.failure : null;
    case 'reviews':
      return pullRequest.reviews_count;
    case 'deployments':
      return pullRequest.deployments_count;
    case 'overview':
      return null;
  }
}

function ChecksMark({ pullRequest }: { pullRequest: PullRequest }) {
  const checks = pullRequest.checks_summary;
  if (checks?.failure > 0) return <CheckStatusIcon status="failure" label="Checks failing" />;
  if (checks?.pending > 0) return <CheckStatusIcon status="in_progress" label="Checks running" />;
  if (!(checks?.total > 0)) return null;
  // A skipped or cancelled check is no failure, but a pass mark would claim all of them passed.
  if (checks.success < checks.total)
    return <CheckStatusIcon status="skipped" label="Some checks skipped or cancelled" />;
  return <CheckStatusIcon status="success" label="Checks passed" />;
}

/** One pull request: header, sections and the details rail. */
export function PullRequestDetailPage() {
  const { prId = '' } = useParams();
  const [tab, selectTab] = useAddressTab(DETAIL_TAB_IDS, DEFAULT_TAB);

  const query = usePullRequest(prId);
  const pullRequest = query.data;
  const project = useProject(pullRequest?.project_id, { staleTime: CONTEXT_FRESH_MS });
  const repository = useRepository(pullRequest?.repository_id);
  const branches = useRepositoryBranches(pullRequest?.repository_id);
  useDetailRealtime(prId);
  useVisitRepository(repository.data);
  // The header menu's "Refresh" shows this key.
  const queryClient = useQueryClient();
  useShortcut('r', () => void refreshPullRequest(queryClient));

  const railOpen = useUiStore((state) => state.railOpen);
  const wide = useMediaQuery('(min-width: 1024px)');
  const [dialog, setDialog] = useState<DetailDialog | null>(null);
  const [strategy, setStrategy] = useState<MergeMethod>('merge');

  if (pullRequest === undefined) {
    return (
      <div className="px-2 py-1">
        {query.isError ? (
          <ErrorState
            title="This pull request could not be opened"
            error={query.error}
            onRetry={() => void query.refetch()}
          />
        ) : (
          <DetailSkeleton />
        )}
      </div>
    );
  }

  const state = mergeState(pullRequest, branches.data);
  const closeDialog = () => setDialog(null);
  const requestReview = () => setDialog({ kind: 'request-review' });

  return (
    <div className="flex h-full min-h-0 gap-2">
      <div className="flex min-w-0 flex-1 flex-col gap-3 px-2 pt-1">
        {/* Keyed by the pull request: moving to another one closes the editor. */}
        <DetailHeader
          key={pullRequest.id}
          pullRequest={pullRequest}
          project={project.data}
          repository={repository.data}
          openDialog={setDialog}
        />
        <Tabs value={tab} onValueChange={selectTab} className="flex min-h-0 flex-1 flex-col">
          <TabsList aria-label="Pull request sections">
            {DETAIL_TABS.map(({ id, label }) => {
              const count = tabCount(pullRequest, id);
              return (
                <TabsTrigger
                  key={id}
                  value={id}
                  count={count === null ? undefined : formatCount(count)}
                  indicator={id === 'checks' ? <ChecksMark pullRequest={pullRequest} /> : undefined}
                >
                  {label}
                </TabsTrigger>
              );
            })}
          </TabsList>
          <div className="min-h-0 flex-1 overflow-y-auto py-4">
            <TabsContent value="overview">
              <OverviewTab
                pullRequest={pullRequest}
                repository={repository.data}
                branches={branches.data ?? null}
                mergeState={state}
                strategy={strategy}
                onStrategyChange={setStrategy}
                descriptionInRail={wide && railOpen}
              />
            </TabsContent>
            <TabsContent value="files" className="h-full">
              <FilesTab
                pullRequest={pullRequest}
                onViewDeployments={() => selectTab('deployments')}
              />
            </TabsContent>
            <TabsContent value="commits">
              <CommitsTab pullRequest={pullRequest} />
            </TabsContent>
            <TabsContent value="checks">
              <ChecksTab pullRequest={pullRequest} />
            </TabsContent>
            <TabsContent value="reviews">
              <ReviewsTab pullRequest={pullRequest} onRequestReview={requestReview} />
            </TabsContent>
            <TabsContent value="deployments">
              <DeploymentsTab pullRequest={pullRequest} />
            </TabsContent>
          </div>
        </Tabs>
      </div>
      {wide &&
        (railOpen ? (
          <DetailsPanel label="Pull request details">
            <DetailsRail pullRequest={pullRequest} onRequestReview={requestReview} />
          </DetailsPanel>
        ) : (
          <div className="flex w-10 shrink-0 flex-col items-center pt-1">
            <Tooltip content="Show details rail" side="left">
              <IconButton
                label="Show details rail"
                title={undefined}
                icon={<PanelRightOpen />}
                variant="secondary"
                onClick={() => uiStore.getState().toggleRail()}
              />
            </Tooltip>
          </div>
        ))}
      <MergeDialog
        pullRequest={pullRequest}
        state={state}
        open={dialog?.kind === 'merge'}
        onOpenChange={(open) => !open && closeDialog()}
      />
      <VerdictDialog
        pullRequest={pullRequest}
        verdict={dialog?.kind === 'verdict' ? dialog.verdict : null}
        onClose={closeDialog}
      />
      <RequestReviewDialog
        pullRequest={pullRequest}
        open={dialog?.kind === 'request-review'}
        onOpenChange={(open) => !open && closeDialog()}
      />
    </div>
  );
}
