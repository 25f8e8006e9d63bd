import { Boxes, Pencil, Plus } from 'lucide-react';
import { countLabel } from '../../../../core/format';
import type { DeploymentTarget, Environment } from '@vantor/contract';
import { DeploymentStrategy } from '../../../../core/vocabulary';
import {
  Badge,
  Button,
  EmptyState,
  IconButton,
  Panel,
  PanelHeader,
  Tooltip,
} from '../../../../kit';
import { targetSummary } from './target-config';
import { targetKindLabel } from './target-fields';

/** How many environments are bound to each target. */
export function targetUsage(environments: readonly Environment[]): ReadonlyMap<string, number> {
  const usage = new Map<string, number>();
  for (const { deployment_target_id: id } of environments) {
    if (id) usage.set(id, (usage.get(id) ?? 0) + 1);
  }
  return usage;
}

export function usageLabel(count: number): string {
  return count === 0 ? 'unused' : countLabel(count, 'environment');
}

function TargetRow({
  target,
  uses,
  onEdit,
}: {
  target: DeploymentTarget;
  uses: number;
  onEdit: (target: DeploymentTarget) => void;
}) {
  const editLabel = `Edit ${target.name}`;
  return (
    <li className="flex items-center gap-3 px-3.5 py-2.5">
      <div className="min-w-0 flex-1">
        <div className="flex min-w-0 items-center gap-2">
          <span className="truncate font-medium text-fg">{target.name}</span>
          <Badge tone="info">{targetKindLabel(target.kind)}</Badge>
          <Badge variant="outline">
            {DeploymentStrategy.label(target.strategy) ?? target.strategy}
          </Badge>
        </div>
        <p className="truncate font-mono text-xs text-fg-3">
          {targetSummary(target.kind, target.config)}
        </p>
      </div>
      <span className="shrink-0 text-sm text-fg-3">{usageLabel(uses)}</span>
      <Tooltip content={editLabel}>
        <IconButton
          label={editLabel}
          title={undefined}
          icon={<Pencil />}
          size="sm"
          onClick={() => onEdit(target)}
        />
      </Tooltip>
    </li>
  );
}

/** Where the project's builds are shipped, with how many environments use each target. */
export function DeploymentTargetsPanel({
  targets,
  environments,
  onCreate,
  onEdit,
}: {
  targets: readonly DeploymentTarget[];
  environments: readonly Environment[];
  onCreate: () => void;
  onEdit: (target: DeploymentTarget) => void;
}) {
  const usage = targetUsage(environments);
  return (
    <Panel role="region" aria-labelledby="deployment-targets-title">
      <PanelHeader
        title={
          <h2 id="deployment-targets-title" className="truncate text-base font-semibold text-fg">
            Deployment targets
          </h2>
        }
        description="Where builds are shipped: containers, hosts, clusters and signed webhooks."
        actions={
          <Button size="sm" leftIcon={<Plus className="size-3.5" />} onClick={onCreate}>
            New target
          </Button>
        }
      />
      {targets.length === 0 ? (
        <EmptyState
          size="sm"
          icon={<Boxes />}
          title="No deployment targets"
          description="Add a target so environments have somewhere to deploy to."
          action={
            <Button
              size="sm"
              variant="primary"
              leftIcon={<Plus className="size-3.5" />}
              onClick={onCreate}
            >
              New target
            </Button>
          }
        />
      ) : (
        <ul className="divide-y divide-line-subtle">
          {targets.map((target) => (
            <TargetRow
              key={target.id}
              target={target}
              uses={usage.get(target.id) ?? 0}
              onEdit={onEdit}
            />
          ))}
        </ul>
      )}
    </Panel>
  );
}
