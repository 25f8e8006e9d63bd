import { Rocket } from 'lucide-react';
import { useRef, type KeyboardEvent } from 'react';
import { countLabel } from '../../../core/format';
import type { Deployment } from '@vantor/contract';
import { Button, EmptyState, Skeleton, VirtualList, type VirtualListHandle } from '../../../kit';
import { DeploymentRow } from '../../shared/delivery/deployment-row';
import { RequestErrorPanel } from '../../shared/delivery/request-error-panel';
import { entryHeight, type RunListEntry } from './run-list-model';

const SKELETON_ROWS = 8;

function DayHeader({ entry }: { entry: Extract<RunListEntry, { kind: 'day' }> }) {
  return (
    <div className="flex h-[30px] items-center justify-between border-b border-line-subtle bg-surface px-3 text-2xs font-medium tracking-wide text-fg-muted">
      <span className="uppercase">{entry.label}</span>
      <span className="tabular-nums">{countLabel(entry.count, 'deploy')}</span>
    </div>
  );
}

function RowSkeleton() {
  return (
    <div className="flex h-[50px] items-center gap-2.5 px-3">
      <Skeleton className="size-7 rounded-md" />
      <div className="flex flex-1 flex-col gap-1.5">
        <Skeleton className="h-3 w-2/5" />
        <Skeleton className="h-2.5 w-1/4" />
      </div>
      <Skeleton className="h-2.5 w-12" />
    </div>
  );
}

const STEP_KEYS: Readonly<Record<string, 1 | -1>> = { ArrowDown: 1, ArrowUp: -1 };

/** The index of the run entry a key press moves to from `from`, or null. */
function nextRunIndex(entries: readonly RunListEntry[], from: number, key: string): number | null {
  const runs = entries.flatMap((entry, index) => (entry.kind === 'run' ? [index] : []));
  if (runs.length === 0) return null;
  if (key === 'Home') return runs[0] ?? null;
  if (key === 'End') return runs.at(-1) ?? null;
  const step = STEP_KEYS[key];
  if (step === undefined) return null;
  const at = runs.indexOf(from);
  if (at === -1) return runs[0] ?? null;
  return runs[Math.min(runs.length - 1, Math.max(0, at + step))] ?? null;
}

export interface RunListProps {
  /** Null until the first answer. */
  entries: readonly RunListEntry[] | null;
  error: unknown;
  selectedId: string | null;
  now: number;
  onSelect: (deployment: Deployment) => void;
  onRetry: () => void;
  onResetFilters: () => void;
}

/** The runs of the window by day, as a list of options. */
export function RunList({
  entries,
  error,
  selectedId,
  now,
  onSelect,
  onRetry,
  onResetFilters,
}: RunListProps) {
  const list = useRef<VirtualListHandle>(null);

  if (error) {
    return (
      <RequestErrorPanel title="Deployments could not be loaded" error={error} onRetry={onRetry} />
    );
  }
  if (entries === null) {
    return (
      <div role="status" aria-busy="true">
        <span className="sr-only">Loading deployments…</span>
        {Array.from({ length: SKELETON_ROWS }, (_, index) => (
          <RowSkeleton key={index} />
        ))}
      </div>
    );
  }

  // Arrows move the focus from run to run, skipping the day headers; Enter or a click selects.
  function onKeyDown(event: KeyboardEvent<HTMLDivElement>) {
    if (entries === null) return;
    const focused = (event.target as HTMLElement).closest<HTMLElement>('[data-deployment-id]');
    const from = entries.findIndex((entry) => entry.key === focused?.dataset.deploymentId);
    const target = nextRunIndex(entries, from, event.key);
    if (target === null) return;
    event.preventDefault();
    list.current?.scrollToIndex(target);
    const id = entries[target]?.key ?? '';
    requestAnimationFrame(() => {
      list.current?.scrollElement
        ?.querySelector<HTMLElement>(`[data-deployment-id="${CSS.escape(id)}"]`)
        ?.focus();
    });
  }

  return (
    <VirtualList
      ref={list}
      role="listbox"
      label="Deployments"
      items={entries}
      estimateSize={(index) => (entries[index] ? entryHeight(entries[index]) : 0)}
      getItemKey={(entry) => entry.key}
      overscan={10}
      onKeyDown={onKeyDown}
      className="h-full"
      empty={
        <EmptyState
          icon={<Rocket />}
          title="No deployments match these filters"
          description="Widen the time range or clear a filter to see earlier runs."
          action={<Button onClick={onResetFilters}>Reset filters</Button>}
        />
      }
      renderItem={(entry) =>
        entry.kind === 'day' ? (
          <DayHeader entry={entry} />
        ) : (
          <DeploymentRow
            deployment={entry.deployment}
            selected={entry.deployment.id === selectedId}
            onSelect={onSelect}
            now={now}
          />
        )
      }
    />
  );
}
