import type { UseQueryResult } from '@tanstack/react-query';
import { GitPullRequest, Plus } from 'lucide-react';
import { useState } from 'react';
import { countLabel } from '../../../../core/format';
import type { Page, PullRequest } from '@vantor/contract';
import {
  Button,
  EmptyState,
  RowsSkeleton,
  SectionError,
  Panel,
  SegmentedControl,
} from '../../../../kit';
import { usePullRequestRowActions } from '../../../shared/pull-requests/use-pull-request-row-actions';
import { PullRequestRow } from '../../../shared/pull-requests/pull-request-row/pull-request-row';
import { pullRequestsInState, type PullRequestState } from './pull-request-states';

const STATES = [
  { value: 'open', label: 'Open' },
  { value: 'merged', label: 'Merged' },
  { value: 'closed', label: 'Closed' },
  { value: 'all', label: 'All' },
] as const;

export function emptyPullRequestsText(state: PullRequestState): string {
  return state === 'all'
    ? 'This repository has no pull requests yet.'
    : `No ${state} pull requests in this repository.`;
}

export function PullRequestsTab({
  pullRequests,
  onNewPullRequest,
}: {
  pullRequests: UseQueryResult<Page<PullRequest>>;
  onNewPullRequest: () => void;
}) {
  const [state, setState] = useState<PullRequestState>('open');
  const actions = usePullRequestRowActions();
  const shown = pullRequestsInState(pullRequests.data?.items ?? [], state);
  const newButton = (
    <Button variant="primary" leftIcon={<Plus className="size-3.5" />} onClick={onNewPullRequest}>
      New pull request
    </Button>
  );
  return (
    <div className="flex flex-col gap-3">
      <div className="flex flex-wrap items-center gap-3">
        <SegmentedControl<PullRequestState>
          aria-label="Pull request state"
          items={STATES}
          value={state}
          onValueChange={setState}
        />
        <span className="text-sm text-fg-3">{countLabel(shown.length, 'pull request')}</span>
        <div className="ml-auto">{newButton}</div>
      </div>
      <Panel className="overflow-hidden">
        {pullRequests.isPending ? (
          <div role="status" aria-label="Loading pull requests">
            <RowsSkeleton rows={6} height={52} />
          </div>
        ) : pullRequests.isError ? (
          <SectionError
            className="m-3"
            title="Could not load pull requests"
            error={pullRequests.error}
            onRetry={() => void pullRequests.refetch()}
          />
        ) : shown.length === 0 ? (
          <EmptyState
            icon={<GitPullRequest />}
            title="Nothing here"
            description={emptyPullRequestsText(state)}
            action={newButton}
          />
        ) : (
          <ul aria-label="Pull requests">
            {shown.map((pullRequest) => (
              <li key={pullRequest.id}>
                <PullRequestRow pullRequest={pullRequest} actions={actions} surface="surface" />
              </li>
            ))}
          </ul>
        )}
      </Panel>
    </div>
  );
}
