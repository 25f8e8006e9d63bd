import { useRef } from 'react';
import type { Deployment } from '@vantor/contract';
import { cx } from '../../../../kit';
import { DeploymentPreview } from '../deployment-preview';
import { RunDetails } from '../run-details';
import { overviewLayout } from './overview-layout';
import { StepList } from './step-list';
import { useElementSize } from '../../../../core/hooks';

/** Steps, details and preview, in three, two or one column as the width allows. */
export function OverviewTab({ deployment, now }: { deployment: Deployment; now: number }) {
  const body = useRef<HTMLDivElement>(null);
  const layout = overviewLayout(useElementSize(body)?.width ?? 0);
  const steps = Array.isArray(deployment.steps) ? deployment.steps : [];
  const details = <RunDetails deployment={deployment} now={now} />;
  const preview = (
    <DeploymentPreview url={deployment.url} environmentName={deployment.environment_name} />
  );
  return (
    <div
      ref={body}
      data-layout={layout}
      className={cx(
        'grid gap-4 p-3.5',
        layout === 'three-columns' && 'grid-cols-[minmax(0,0.95fr)_minmax(0,1fr)_minmax(0,0.95fr)]',
        layout === 'two-columns' && 'grid-cols-2',
      )}
    >
      <StepList steps={steps} />
      {layout === 'two-columns' ? (
        <div className="flex min-w-0 flex-col gap-4">
          {details}
          {preview}
        </div>
      ) : (
        <>
          {details}
          {preview}
        </>
      )}
    </div>
  );
}
