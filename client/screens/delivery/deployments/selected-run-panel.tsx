import { Maximize2, MousePointerClick } from 'lucide-react';
import type { Deployment } from '@vantor/contract';
import { routes } from '../../../core/routes';
import { ButtonLink, EmptyState, Panel } from '../../../kit';
import { environmentLabel } from '../../shared/delivery/environment-label';
import { DeploymentInspector } from '../../shared/delivery/inspector/deployment-inspector';
import { StatusIcon } from '../../shared/delivery/status-icon';

/** The side panel of wide windows: the selected run, or a word on how to pick one. */
export function SelectedRunPanel({ deployment }: { deployment: Deployment | null }) {
  return (
    <section
      aria-label="Selected deployment"
      className="flex w-[520px] shrink-0 flex-col gap-2 min-h-0"
    >
      {deployment === null ? (
        <Panel className="flex-1 justify-center">
          <EmptyState
            icon={<MousePointerClick />}
            title="Nothing selected"
            description="Pick a deployment on the left to see its steps, logs, checks and artifacts."
          />
        </Panel>
      ) : (
        <>
          <div className="flex h-8 min-w-0 items-center gap-2">
            <StatusIcon status={deployment.status} decorative />
            <h2 className="truncate text-md font-semibold text-fg-strong">{deployment.branch}</h2>
            <span className="truncate text-sm text-fg-muted">
              {environmentLabel(deployment.environment_name)}
            </span>
            <ButtonLink to={routes.deployment(deployment.id)} size="sm" className="ml-auto">
              <Maximize2 aria-hidden className="size-3.5" />
              Open full view
            </ButtonLink>
          </div>
          <div className="min-h-0 flex-1">
            <DeploymentInspector deployment={deployment} />
          </div>
        </>
      )}
    </section>
  );
}
