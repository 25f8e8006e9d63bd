import { useMemo, useState } from 'react';
import type { Deployment, PullRequest } from '@vantor/contract';
import { usePullRequestDeployments } from '../api/get-pull-request-parts';
import { useProjectDeployments } from '../api/get-project-deployments';
import { CollapsedStrip } from './collapsed-strip';
import { ExpandedStrip } from './expanded-strip';
import { selectedStripRun, stripRuns } from './strip-runs';

const NO_RUNS: readonly Deployment[] = [];

export interface StripSource {
  /** Null until known. */
  readonly runs: readonly Deployment[] | null;
  readonly selected: Deployment | null;
  readonly error: unknown;
  readonly retry: () => void;
}

/** The pull request's runs, topped up with the project's, and the run they are about. */
function useStripSource(pullRequest: PullRequest, pickedId: string | null): StripSource {
  const own = usePullRequestDeployments(pullRequest.id, true);
  const project = useProjectDeployments(pullRequest.project_id);
  // Without the project's runs the strip still shows the pull request's own.
  const projectRuns = project.error ? NO_RUNS : project.data?.items;
  const runs = useMemo(
    () =>
      own.data === undefined || projectRuns === undefined ? null : stripRuns(own.data, projectRuns),
    [own.data, projectRuns],
  );
  return {
    runs,
    selected: runs === null ? null : selectedStripRun(runs, pickedId),
    error: own.data === undefined ? own.error : null,
    retry: () => {
      void own.refetch();
      void project.refetch();
    },
  };
}

export interface DeploymentStripProps {
  pullRequest: PullRequest;
  /** The 44 px bar instead of the list and the inspector. */
  collapsed: boolean;
  /** Switches the page to its Deployments tab. */
  onViewDeployments: () => void;
}

/** The deployments under the diff: a list of runs beside the selected one, or a one-line bar. */
export function DeploymentStrip({
  pullRequest,
  collapsed,
  onViewDeployments,
}: DeploymentStripProps) {
  const [pickedId, setPickedId] = useState<string | null>(null);
  const source = useStripSource(pullRequest, pickedId);
  return collapsed ? (
    <CollapsedStrip source={source} onViewDeployments={onViewDeployments} />
  ) : (
    <ExpandedStrip source={source} onPick={(run) => setPickedId(run.id)} />
  );
}
