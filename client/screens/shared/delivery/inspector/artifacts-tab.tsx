import { useMemo } from 'react';
import type { Deployment } from '@vantor/contract';
import { Skeleton } from '../../../../kit';
import type { LogSource } from '../api/get-deployment-logs';
import { ArtifactList } from '../artifact-list';
import { deploymentArtifacts } from '../artifacts';
import { RequestErrorPanel } from '../request-error-panel';

const SKELETON_ROWS = 4;

/** What the run produced, made from the run and its log: never fewer than three files. */
export function ArtifactsTab({ deployment, logs }: { deployment: Deployment; logs: LogSource }) {
  const artifacts = useMemo(
    () => deploymentArtifacts(deployment, logs.lines),
    [deployment, logs.lines],
  );
  if (logs.pending) {
    return (
      <div role="status" aria-busy="true" className="flex flex-col gap-3 p-3.5">
        <span className="sr-only">Loading artifacts…</span>
        {Array.from({ length: SKELETON_ROWS }, (_, index) => (
          <Skeleton key={index} className="h-8" />
        ))}
      </div>
    );
  }
  if (logs.error) {
    return (
      <RequestErrorPanel
        title="The artifacts could not be listed"
        error={logs.error}
        onRetry={logs.retry}
      />
    );
  }
  return <ArtifactList artifacts={artifacts} />;
}
