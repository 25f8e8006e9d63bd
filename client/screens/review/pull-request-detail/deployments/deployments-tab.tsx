import { Rocket } from 'lucide-react';
import { Link } from 'react-router';
import { countLabel } from '../../../../core/format';
import { rerunRequest } from '../../../../core/query';
import type { PullRequest } from '@vantor/contract';
import { routes } from '../../../../core/routes';
import { cx, EmptyState, focusRing, LoadingState, SectionCard } from '../../../../kit';
import { isInProgress } from '../../../shared/delivery/deployment-timing';
import { usePullRequestDeployments } from '../api/get-pull-request-parts';
import { useProjectEnvironments } from '../api/get-project-environments';
import { useRedeployFromPullRequest, useRedeployingBranches } from '../api/use-redeploy';
import { SectionFailure } from '../section-failure';
import { DeploymentRunRow } from './deployment-run-row';
import { redeployBlocker } from './redeploy-rules';

const RUNNING_TICK_MS = 1_000;
const IDLE_TICK_MS = 30_000;

/** The runs that shipped the pull request's branch, in the order the server keeps them. */
export function DeploymentsTab({ pullRequest }: { pullRequest: PullRequest }) {
  const runs = usePullRequestDeployments(pullRequest.id, true);
  const environments = useProjectEnvironments(pullRequest.project_id);
  const redeploy = useRedeployFromPullRequest();
  const redeploying = useRedeployingBranches();
  const known = environments.data?.items;

  let body;
  if (runs.data === undefined && runs.error) {
    body = (
      <div className="p-3.5">
        <SectionFailure
          title="Deployments could not be loaded"
          error={runs.error}
          onRetry={() => void runs.refetch()}
        />
      </div>
    );
  } else if (runs.data === undefined) {
    body = <LoadingState variant="rows" count={3} rowHeight={84} label="Loading deployments…" />;
  } else if (runs.data.length === 0) {
    body = (
      <EmptyState
        icon={<Rocket />}
        title="Nothing has shipped from this branch"
        description={`No environment has deployed ${pullRequest.source_branch} yet.`}
      />
    );
  } else {
    const tickMs = runs.data.some((run) => isInProgress(run.status))
      ? RUNNING_TICK_MS
      : IDLE_TICK_MS;
    body = (
      <ul aria-label="Deployments" className="flex flex-col divide-y divide-line-subtle">
        {runs.data.map((run) => (
          <li key={run.id}>
            <DeploymentRunRow
              run={run}
              redeployBlocker={redeployBlocker(run, known)}
              redeploying={redeploying.has(run.branch)}
              onRedeploy={(chosen) => redeploy.mutate(rerunRequest(chosen))}
              tickMs={tickMs}
            />
          </li>
        ))}
      </ul>
    );
  }

  return (
    <div className="flex max-w-[900px] flex-col gap-4">
      <SectionCard
        flush
        title={runs.data === undefined ? 'Deployments' : countLabel(runs.data.length, 'deployment')}
        actions={
          <Link
            to={routes.deployments()}
            className={cx('rounded-sm text-sm text-fg-link hover:underline', focusRing)}
          >
            All deployments
          </Link>
        }
      >
        {body}
      </SectionCard>
    </div>
  );
}
