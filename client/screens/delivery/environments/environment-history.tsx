import { ChevronRight, GitCommitHorizontal } from 'lucide-react';
import { useNavigate } from 'react-router';
import { formatDuration, formatRelativeTime } from '../../../core/format';
import type { Deployment } from '@vantor/contract';
import { routes } from '../../../core/routes';
import { Avatar, EmptyState, VirtualList } from '../../../kit';
import { DeploymentStatusPill } from './environment-displays';

function HistoryRow({ run, now }: { run: Deployment; now: number }) {
  const navigate = useNavigate();
  return (
    <button
      type="button"
      className="flex h-[52px] w-full items-center gap-3 rounded-md px-2 text-left hover:bg-surface-2 focus-visible:ring-2 focus-visible:ring-accent focus-visible:outline-none"
      onClick={() => void navigate(routes.deployment(run.id))}
    >
      <DeploymentStatusPill status={run.status} />
      <span className="min-w-0 flex-1">
        <span className="block truncate text-sm text-fg">{run.commit_message}</span>
        <span className="flex items-center gap-1.5 text-xs text-fg-3">
          <span className="font-mono text-fg-link">{run.short_sha}</span>
          <span aria-hidden>·</span>
          <span className="truncate font-mono">{run.branch}</span>
          <span aria-hidden>·</span>
          <span>{formatRelativeTime(run.finished_at ?? run.created_at, now)}</span>
          {typeof run.duration_ms === 'number' && (
            <>
              <span aria-hidden>·</span>
              <span>{formatDuration(run.duration_ms)}</span>
            </>
          )}
        </span>
      </span>
      <Avatar size={20} name={run.triggered_by?.name ?? ''} src={run.triggered_by?.avatar_url} />
      <ChevronRight aria-hidden className="size-4 text-fg-muted" />
    </button>
  );
}

/** The environment's runs, newest first; each opens its own screen. */
export function EnvironmentHistory({ runs, now }: { runs: readonly Deployment[]; now: number }) {
  if (runs.length === 0) {
    return (
      <EmptyState
        size="sm"
        icon={<GitCommitHorizontal />}
        title="No deployments yet"
        description="Trigger a deploy to create the first release for this environment."
      />
    );
  }
  return (
    <VirtualList
      items={runs}
      estimateSize={52}
      overscan={8}
      label="Deployment history"
      getItemKey={(run) => run.id}
      style={{ maxHeight: 300, height: Math.min(300, runs.length * 52) }}
      renderItem={(run) => <HistoryRow run={run} now={now} />}
    />
  );
}
