import { Maximize2, MousePointerClick } from 'lucide-react';
import { Link } from 'react-router';
import type { Deployment } from '../../../core/records';
import { routes } from '../../../core/routes';
import { buttonVariants, cx, EmptyState, focusRing, Panel } from '../../../kit';
import { environmentLabel } from '../shared/environment-label';
import { DeploymentInspector } from '../shared/inspector/deployment-inspector';
import { StatusIcon } from '../shared/status-icon';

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
            <Link
              to={routes.deployment(deployment.id)}
              className={cx(
                'ml-auto inline-flex h-7 shrink-0 items-center gap-1.5 rounded-md px-2.5 text-sm font-medium',
                buttonVariants.secondary,
                focusRing,
              )}
            >
              <Maximize2 aria-hidden className="size-3.5" />
              Open full view
            </Link>
          </div>
          <div className="min-h-0 flex-1">
            <DeploymentInspector deployment={deployment} />
          </div>
        </>
      )}
    </section>
  );
}
