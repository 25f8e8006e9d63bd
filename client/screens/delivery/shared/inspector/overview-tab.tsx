import { GitBranch } from 'lucide-react';
import { useRef } from 'react';
import { formatDateTime, formatDuration } from '../../../../core/format';
import type { Deployment } from '../../../../core/records';
import { DeploymentStatus } from '../../../../core/vocabulary';
import { Avatar, cx } from '../../../../shell/components';
import { CopyableValue } from '../copyable-value';
import { DeploymentPreview } from '../deployment-preview';
import { deploymentElapsedMs, startTimeOf } from '../deployment-timing';
import { DetailList } from '../detail-list';
import { environmentLabel } from '../environment-label';
import { StatusIcon } from '../status-icon';
import { overviewLayout } from './overview-layout';
import { StepList } from './step-list';
import { useElementWidth } from './use-element-width';

function RunDetails({ deployment, now }: { deployment: Deployment; now: number }) {
  const author = deployment.triggered_by;
  return (
    <section aria-label="Details" className="min-w-0">
      <DetailList
        items={[
          { label: 'Environment', value: environmentLabel(deployment.environment_name) },
          {
            label: 'Branch',
            value: (
              <>
                <GitBranch aria-hidden className="size-3.5 shrink-0 text-fg-muted" />
                <span className="truncate">{deployment.branch}</span>
              </>
            ),
          },
          {
            label: 'Commit',
            value: (
              <CopyableValue
                text={deployment.short_sha}
                value={deployment.commit_sha}
                label="Copy commit sha"
              />
            ),
          },
          {
            label: 'Author',
            value: (
              <>
                <Avatar name={author?.name ?? ''} src={author?.avatar_url} size={20} />
                <span className="truncate">{author?.name ?? '—'}</span>
              </>
            ),
          },
          { label: 'Started', value: formatDateTime(startTimeOf(deployment)) },
          { label: 'Duration', value: formatDuration(deploymentElapsedMs(deployment, now)) },
          {
            label: 'Status',
            value: (
              <>
                <StatusIcon status={deployment.status} decorative />
                {DeploymentStatus.label(deployment.status) ?? deployment.status}
              </>
            ),
          },
        ]}
      />
    </section>
  );
}

/** Steps, details and preview, in three, two or one column as the width allows. */
export function OverviewTab({ deployment, now }: { deployment: Deployment; now: number }) {
  const body = useRef<HTMLDivElement>(null);
  const layout = overviewLayout(useElementWidth(body));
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
