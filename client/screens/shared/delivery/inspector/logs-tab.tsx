import type { Deployment } from '@vantor/contract';
import type { LogSource } from '../api/get-deployment-logs';
import { logDownloadName } from '../artifacts';
import { DeploymentLogViewer } from '../log-viewer/deployment-log-viewer';

export function LogsTab({
  deployment,
  logs,
  live,
}: {
  deployment: Deployment;
  logs: LogSource;
  live: boolean;
}) {
  return (
    <div className="h-[320px] overflow-hidden rounded-md border border-line">
      <DeploymentLogViewer
        // Filters and follow belong to one run's log.
        key={deployment.id}
        lines={logs.lines}
        pending={logs.pending}
        error={logs.error}
        onRetry={logs.retry}
        live={live}
        downloadName={logDownloadName(deployment)}
      />
    </div>
  );
}
