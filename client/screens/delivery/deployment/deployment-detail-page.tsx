import { Rocket } from 'lucide-react';
import { useMemo, useState } from 'react';
import { useParams } from 'react-router';
import { ApiError } from '../../../core/api';
import { useNow } from '../../../core/hooks';
import { rerunRequest } from '../../../core/query';
import { type Deployment, topicOf } from '@vantor/contract';
import { useHeldTopics } from '../../../core/realtime';
import { routes } from '../../../core/routes';
import { ButtonLink, EmptyState, Panel, PanelBody, PanelHeader } from '../../../kit';
import { useDeployment } from '../../shared/delivery/api/get-deployment';
import { useDeploymentLogSource } from '../../shared/delivery/api/get-deployment-logs';
import { logDownloadName } from '../../shared/delivery/artifacts';
import { DeploymentPreview } from '../../shared/delivery/deployment-preview';
import { isInProgress } from '../../shared/delivery/deployment-timing';
import { environmentLabel } from '../../shared/delivery/environment-label';
import { DeploymentLogViewer } from '../../shared/delivery/log-viewer/deployment-log-viewer';
import { RequestErrorPanel } from '../../shared/delivery/request-error-panel';
import { RunDetails } from '../../shared/delivery/run-details';
import { actionReasons } from './action-reasons';
import { otherRuns, useEnvironmentHistory } from './api/get-environment-history';
import { useCancelDeployment, useRedeployRun, useRollback } from './api/use-deployment-actions';
import { DeploymentHeader } from './deployment-header';
import { DeploymentSkeleton } from './deployment-skeleton';
import { PreviousRuns } from './previous-runs';
import { RollbackDialog } from './rollback-dialog';
import { rollbackTarget } from './rollback-target';
import { StepTimeline } from './step-timeline';

function Gone({ title, description }: { title: string; description: string }) {
  return (
    <EmptyState
      icon={<Rocket />}
      title={title}
      description={description}
      action={
        <ButtonLink to={routes.deployments()} variant="primary">
          Back to deployments
        </ButtonLink>
      }
    />
  );
}

const notFound = (
  <Gone
    title="Deployment not found"
    description="The run you asked for is not in this workspace."
  />
);

/** One deployment run in full, with its actions, steps, log and the environment's other runs. */
export function DeploymentDetailPage() {
  const { deploymentId = '' } = useParams();
  const query = useDeployment(deploymentId);
  // The session's event handling refreshes the run and its log on every event of this topic.
  useHeldTopics(deploymentId === '' ? [] : [topicOf('deployment', deploymentId)]);

  if (deploymentId === '') return notFound;
  if (query.data === undefined) {
    if (query.error instanceof ApiError && query.error.status === 404) {
      return (
        <Gone
          title="This deployment no longer exists"
          description="It may have been pruned by the retention policy."
        />
      );
    }
    if (query.isError) {
      return (
        <RequestErrorPanel
          title="The deployment could not be loaded"
          error={query.error}
          onRetry={() => void query.refetch()}
        />
      );
    }
    return <DeploymentSkeleton />;
  }
  if (query.data === null) return notFound;
  // A new run starts with a fresh screen: scrolled to the top, dialog closed, steps as they come.
  return <DeploymentView key={query.data.id} deployment={query.data} />;
}

function DeploymentView({ deployment }: { deployment: Deployment }) {
  const now = useNow(1_000);
  const running = isInProgress(deployment.status);
  const [rollbackOpen, setRollbackOpen] = useState(false);
  const closeDialog = () => setRollbackOpen(false);

  const logs = useDeploymentLogSource(deployment.id, { enabled: true, live: running });
  const history = useEnvironmentHistory(deployment.environment_id);
  const historyRuns = history.data?.items;
  const target = useMemo(
    () => (historyRuns ? rollbackTarget(deployment, historyRuns) : null),
    [deployment, historyRuns],
  );
  const others = historyRuns ? otherRuns(historyRuns, deployment.id) : history.isError ? [] : null;

  const redeploy = useRedeployRun(closeDialog);
  const rollback = useRollback(closeDialog);
  const cancel = useCancelDeployment(deployment);
  const steps = Array.isArray(deployment.steps) ? deployment.steps : [];
  const label = environmentLabel(deployment.environment_name);

  return (
    <div className="flex h-full min-h-0 flex-col gap-3 px-2 pt-1">
      <DeploymentHeader
        deployment={deployment}
        now={now}
        reasons={actionReasons(deployment)}
        pending={{
          redeploying: redeploy.isPending,
          rollingBack: rollback.isPending,
          cancelling: cancel.isPending,
        }}
        onCancel={() => cancel.mutate()}
        onRollback={() => setRollbackOpen(true)}
        onRedeploy={() => redeploy.mutate(rerunRequest(deployment))}
      />
      <div className="min-h-0 flex-1 overflow-y-auto pb-4">
        <div className="flex flex-col gap-4">
          <div className="grid items-start gap-4 lg:grid-cols-[minmax(0,1fr)_320px]">
            <Panel>
              <PanelHeader title="Steps" description={`${steps.length} stages`} />
              <PanelBody>
                <StepTimeline steps={steps} lines={logs.lines} linesPending={logs.pending} />
              </PanelBody>
            </Panel>
            <div className="flex min-w-0 flex-col gap-4">
              <Panel>
                <PanelHeader title="Details" />
                <PanelBody className="py-1">
                  <RunDetails deployment={deployment} now={now} complete />
                </PanelBody>
              </Panel>
              <Panel>
                <PanelHeader title="Preview" />
                <PanelBody>
                  <DeploymentPreview
                    url={deployment.url}
                    environmentName={deployment.environment_name}
                    showTitle={false}
                  />
                </PanelBody>
              </Panel>
            </div>
          </div>
          <Panel className="h-[400px] min-h-[280px]">
            <PanelHeader
              title="Logs"
              description={running ? 'Streaming from the runner' : 'Complete log for this run'}
            />
            <div className="min-h-0 flex-1">
              <DeploymentLogViewer
                lines={logs.lines}
                pending={logs.pending}
                error={logs.error}
                onRetry={logs.retry}
                live={running}
                downloadName={logDownloadName(deployment)}
              />
            </div>
          </Panel>
          <Panel>
            <PanelHeader title="Previous deployments" description={`Earlier runs on ${label}`} />
            <PanelBody>
              <PreviousRuns runs={others} />
            </PanelBody>
          </Panel>
        </div>
      </div>
      <RollbackDialog
        deployment={deployment}
        target={target}
        open={rollbackOpen}
        onOpenChange={setRollbackOpen}
        rollingBack={rollback.isPending}
        onConfirm={() => rollback.mutate(deployment)}
      />
    </div>
  );
}
