import { RotateCw } from 'lucide-react';
import { useCallback, useMemo, useState } from 'react';
import { useNavigate } from 'react-router';
import { countLabel } from '../../../core/format';
import { useDebouncedValue, useMediaQuery, useNow } from '../../../core/hooks';
import { type Deployment, topicOf } from '@vantor/contract';
import { REALTIME_EVENTS, useRealtimeTopics } from '../../../core/realtime';
import { routes } from '../../../core/routes';
import { useWorkspaceStore } from '../../../core/workspace';
import { Button, Panel, PanelHeader } from '../../../kit';
import { useDeploymentList } from '../../shared/delivery/api/get-deployments';
import { useFilterChoices } from './api/get-filter-choices';
import { DeploymentFilterBar } from './deployment-filter-bar';
import {
  DEFAULT_FILTERS,
  listParams,
  withProject,
  type DeploymentFilters,
} from './deployment-filters';
import { deploymentStats } from './deployment-stats';
import { groupByDay, runListEntries, runsInWindow } from './run-list-model';
import { RunList } from './run-list';
import { SelectedRunPanel } from './selected-run-panel';
import { keptSelection } from './selection';
import { SummaryStrip } from './summary-strip';

const SEARCH_SETTLE_MS = 250;
const NO_RUNS: readonly Deployment[] = [];
const WIDE_WINDOW = '(min-width: 1180px)';

/** Topics of the projects whose runs are listed, and of the workspace's project. */
function useProjectTopics(runs: readonly Deployment[]): string[] {
  const workspaceProject = useWorkspaceStore((state) => state.projectId);
  return useMemo(() => {
    const ids = new Set(runs.map((run) => run.project_id));
    if (workspaceProject) ids.add(workspaceProject);
    return [...ids].sort().map((id) => topicOf('project', id));
  }, [runs, workspaceProject]);
}

/** Recent runs across the organization's projects, with their figures and the selected run. */
export function DeploymentsPage() {
  // Held here only: leaving the screen drops them.
  const [filters, setFilters] = useState<DeploymentFilters>(DEFAULT_FILTERS);
  const now = useNow();
  const settledQ = useDebouncedValue(filters.q, SEARCH_SETTLE_MS);
  const params = useMemo(() => listParams(filters, settledQ), [filters, settledQ]);
  const list = useDeploymentList(params);
  const choices = useFilterChoices(filters.projectId);
  const wide = useMediaQuery(WIDE_WINDOW);
  const navigate = useNavigate();

  // An answer kept from other filters is not shown as theirs when the new request failed.
  const failed = list.error !== null && (list.data === undefined || list.isPlaceholderData);
  const loaded = failed ? NO_RUNS : (list.data?.items ?? null);
  const kept = useMemo(
    () => (loaded === null ? null : runsInWindow(loaded, filters.range, now)),
    [loaded, filters.range, now],
  );
  const stats = useMemo(() => (kept === null ? null : deploymentStats(kept, now)), [kept, now]);
  const entries = useMemo(
    () => (kept === null ? null : runListEntries(groupByDay(kept, now))),
    [kept, now],
  );
  const branches = useMemo(
    () => [...new Set((loaded ?? NO_RUNS).map((run) => run.branch))].sort(),
    [loaded],
  );

  const [chosenId, setChosenId] = useState<string | null>(null);
  const [picked, setPicked] = useState(false);
  const selectedId = keptSelection(kept?.map((run) => run.id) ?? [], chosenId);
  const selected = kept?.find((run) => run.id === selectedId) ?? null;

  useRealtimeTopics(useProjectTopics(loaded ?? NO_RUNS), (event) => {
    // A new run is shown as it starts, until the user picks one themselves.
    if (event.event === REALTIME_EVENTS.deploymentStarted && !picked) {
      setChosenId(event.payload.id);
    }
  });

  const select = useCallback(
    (run: Deployment) => {
      setPicked(true);
      setChosenId(run.id);
      if (!wide) void navigate(routes.deployment(run.id));
    },
    [wide, navigate],
  );
  const changeSome = useCallback(
    (changes: Partial<DeploymentFilters>) => setFilters((current) => ({ ...current, ...changes })),
    [],
  );
  const changeProject = useCallback(
    (projectId: string) => setFilters((current) => withProject(current, projectId)),
    [],
  );
  const reset = useCallback(() => setFilters(DEFAULT_FILTERS), []);

  return (
    <div className="flex h-full min-h-0 flex-col">
      <header className="flex items-start gap-3 px-4 pt-1 pb-3">
        <div className="min-w-0 flex-1">
          <h1 className="text-xl font-semibold text-fg-strong">Deployments</h1>
          <p className="text-sm text-fg-3">
            {kept === null
              ? 'Loading runs…'
              : `${countLabel(kept.length, 'run')} in the selected window`}
          </p>
        </div>
        <Button
          size="sm"
          leftIcon={<RotateCw className="size-3.5" />}
          loading={list.isFetching}
          onClick={() => void list.refetch()}
        >
          Refresh
        </Button>
      </header>
      <SummaryStrip stats={stats} />
      <DeploymentFilterBar
        filters={filters}
        projects={choices.projects}
        environments={choices.environments}
        branches={branches}
        onProjectChange={changeProject}
        onChange={changeSome}
        onClear={reset}
      />
      <div className="flex min-h-0 flex-1 gap-3 px-4 pb-4">
        <Panel className="min-w-0 flex-1">
          <PanelHeader title="Runs" />
          <div aria-busy={list.isFetching} className="min-h-0 flex-1">
            <RunList
              entries={entries}
              error={failed ? list.error : null}
              selectedId={selectedId}
              now={now}
              onSelect={select}
              onRetry={() => void list.refetch()}
              onResetFilters={reset}
            />
          </div>
        </Panel>
        {wide && <SelectedRunPanel deployment={selected} />}
      </div>
    </div>
  );
}
