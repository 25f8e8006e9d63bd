import { Rocket, RotateCw } from 'lucide-react';
import { formatCount } from '../../../../core/format';
import { Badge, Button, RelativeTime, Skeleton } from '../../../../kit';
import { environmentLabel } from '../../../shared/delivery/environment-label';
import { StatusIcon } from '../../../shared/delivery/status-icon';
import type { StripSource } from './deployment-strip';

function Summary({ source }: { source: StripSource }) {
  if (source.runs === null && source.error) {
    return (
      <>
        <span role="alert" className="truncate text-sm text-danger">
          Deployments could not be loaded
        </span>
        <Button
          size="sm"
          variant="ghost"
          leftIcon={<RotateCw className="size-3" />}
          onClick={source.retry}
        >
          Retry
        </Button>
      </>
    );
  }
  if (source.runs === null) {
    return (
      <span role="status" aria-busy="true" className="flex w-48">
        <span className="sr-only">Loading deployments…</span>
        <Skeleton />
      </span>
    );
  }
  const run = source.selected;
  if (run === null) {
    return (
      <span className="truncate text-sm text-fg-3">
        This pull request has not shipped to an environment yet.
      </span>
    );
  }
  return (
    <span className="flex min-w-0 items-center gap-2 text-sm">
      <StatusIcon status={run.status} />
      <span className="truncate text-fg-2">{environmentLabel(run.environment_name)}</span>
      <RelativeTime value={run.created_at} className="shrink-0 text-fg-muted" />
    </span>
  );
}

/** The strip folded into one bar: what shipped last, and a way to the Deployments tab. */
export function CollapsedStrip({
  source,
  onViewDeployments,
}: {
  source: StripSource;
  onViewDeployments: () => void;
}) {
  return (
    <section
      aria-label="Deployments"
      className="flex h-11 min-w-0 items-center gap-2.5 rounded-panel border border-line bg-surface px-3.5"
    >
      <Rocket aria-hidden className="size-4 shrink-0 text-fg-3" />
      <h2 className="shrink-0 text-base font-semibold text-fg">Deployments</h2>
      {source.runs !== null && source.runs.length > 0 && (
        <Badge rounded>{formatCount(source.runs.length)}</Badge>
      )}
      <Summary source={source} />
      <Button
        size="sm"
        variant="secondary"
        className="ml-auto shrink-0"
        onClick={onViewDeployments}
      >
        View deployments
      </Button>
    </section>
  );
}
