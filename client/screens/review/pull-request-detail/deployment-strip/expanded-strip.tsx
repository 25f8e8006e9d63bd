import { Rocket } from 'lucide-react';
import type { KeyboardEvent } from 'react';
import { formatCount } from '../../../../core/format';
import { useNow } from '../../../../core/hooks';
import type { Deployment } from '@vantor/contract';
import { Badge, EmptyState, Panel, PanelHeader, Skeleton } from '../../../../kit';
import { DeploymentRow } from '../../../shared/delivery/deployment-row';
import { DeploymentInspector } from '../../../shared/delivery/inspector/deployment-inspector';
import { RequestErrorPanel } from '../../../shared/delivery/request-error-panel';
import type { StripSource } from './deployment-strip';

const MOVES: Readonly<Record<string, (at: number, last: number) => number>> = {
  ArrowDown: (at, last) => Math.min(last, at + 1),
  ArrowUp: (at) => Math.max(0, at - 1),
  Home: () => 0,
  End: (_at, last) => last,
};

/** Arrows, Home and End move the focus from run to run; Enter or Space selects. */
function moveFocus(event: KeyboardEvent<HTMLDivElement>) {
  const move = MOVES[event.key];
  if (!move) return;
  const options = [...event.currentTarget.querySelectorAll<HTMLElement>('[role="option"]')];
  if (options.length === 0) return;
  event.preventDefault();
  const at = options.findIndex((option) => option === document.activeElement);
  options[move(at, options.length - 1)]?.focus();
}

function RunOptions({
  source,
  onPick,
}: {
  source: StripSource;
  onPick: (run: Deployment) => void;
}) {
  const now = useNow();
  if (source.runs === null && source.error) {
    return (
      <RequestErrorPanel
        title="Deployments could not be loaded"
        error={source.error}
        onRetry={source.retry}
      />
    );
  }
  if (source.runs === null) {
    return (
      <div role="status" aria-busy="true" className="flex flex-col gap-4 p-3">
        <span className="sr-only">Loading deployments…</span>
        {[0, 1, 2].map((index) => (
          <Skeleton key={index} className="h-7" />
        ))}
      </div>
    );
  }
  if (source.runs.length === 0) {
    return (
      <EmptyState
        size="sm"
        icon={<Rocket />}
        title="No deployments yet"
        description="Runs appear here as soon as a commit ships to an environment."
      />
    );
  }
  return (
    <div role="listbox" aria-label="Deployments" onKeyDown={moveFocus}>
      {source.runs.map((run) => (
        <DeploymentRow
          key={run.id}
          deployment={run}
          selected={run.id === source.selected?.id}
          onSelect={onPick}
          now={now}
        />
      ))}
    </div>
  );
}

/** The runs in a narrow column beside the inspector of the selected one. */
export function ExpandedStrip({
  source,
  onPick,
}: {
  source: StripSource;
  onPick: (run: Deployment) => void;
}) {
  return (
    <div className="grid h-full min-h-0 grid-cols-[238px_minmax(0,1fr)] gap-2">
      <Panel className="min-h-0">
        <PanelHeader
          title="Deployments"
          actions={source.runs !== null && <Badge rounded>{formatCount(source.runs.length)}</Badge>}
        />
        <div className="min-h-0 flex-1 overflow-y-auto">
          <RunOptions source={source} onPick={onPick} />
        </div>
      </Panel>
      <div className="min-h-0 min-w-0">
        {source.selected ? (
          <DeploymentInspector deployment={source.selected} />
        ) : (
          <Panel className="h-full justify-center">
            {source.runs !== null && (
              <EmptyState
                icon={<Rocket />}
                title="No deployment yet"
                description="This pull request has not shipped to an environment yet. Deployments appear here as soon as the branch ships."
              />
            )}
          </Panel>
        )}
      </div>
    </div>
  );
}
