import { GitPullRequest } from 'lucide-react';
import type { PullRequest } from '@vantor/contract';
import { routes } from '../../../core/routes';
import { Button, ButtonLink, PanelLink, ReasonTooltip } from '../../../kit';
import { PullRequestRow } from '../../shared/pull-requests/pull-request-row/pull-request-row';
import { PullRequestRowSkeleton } from '../../shared/pull-requests/pull-request-row/row-skeleton';
import type { PullRequestRowActions } from '../../shared/pull-requests/pull-request-row/row-menu';
import { DashboardSection, type PanelState } from './dashboard-section';

export const MY_PULL_REQUEST_ROWS = 5;

export function MyPullRequestsPanel({
  pullRequests,
  total,
  state,
  actions,
  onNew,
  newBlocked,
}: {
  pullRequests: readonly PullRequest[];
  total: number | null;
  state: PanelState;
  actions: PullRequestRowActions;
  onNew: () => void;
  /** Why a pull request cannot be opened here, or null. */
  newBlocked: string | null;
}) {
  const count = total ?? pullRequests.length;
  const shown = pullRequests.slice(0, MY_PULL_REQUEST_ROWS);
  const more = count - shown.length;
  return (
    <DashboardSection
      title="Your pull requests"
      count={count}
      index={5}
      state={state}
      errorTitle="Your pull requests could not be loaded"
      isEmpty={pullRequests.length === 0}
      actions={
        <>
          <ReasonTooltip reason={newBlocked}>
            <Button variant="ghost" size="sm" onClick={onNew} disabled={newBlocked !== null}>
              New
            </Button>
          </ReasonTooltip>
          <PanelLink to={routes.pullRequests()}>View all</PanelLink>
        </>
      }
      skeleton={[0, 1, 2].map((index) => (
        <PullRequestRowSkeleton key={index} index={index} />
      ))}
      empty={{
        icon: <GitPullRequest />,
        title: 'No open pull requests',
        description: 'Everything you opened has been merged or closed.',
        action: (
          <ButtonLink size="sm" to={routes.pullRequests()}>
            Browse all pull requests
          </ButtonLink>
        ),
      }}
    >
      {shown.map((pullRequest) => (
        <PullRequestRow
          key={pullRequest.id}
          pullRequest={pullRequest}
          actions={actions}
          surface="surface"
        />
      ))}
      {more > 0 && (
        <div className="px-3.5 py-2">
          <PanelLink to={routes.pullRequests()}>Show {more} more of yours</PanelLink>
        </div>
      )}
    </DashboardSection>
  );
}
