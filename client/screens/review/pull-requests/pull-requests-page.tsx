import { Plus } from 'lucide-react';
import { useCallback, useMemo, useState } from 'react';
import { formatCount } from '../../../core/format';
import { queryKeys } from '../../../core/query';
import { REALTIME_EVENTS, useRealtimeInvalidations } from '../../../core/realtime';
import { topicOf } from '@vantor/contract';
import { useAddressFilters } from '../../../core/hooks';
import { useShortcut } from '../../../core/shortcuts';
import { useWorkspaceStore } from '../../../core/workspace';
import { Button, Tooltip } from '../../../kit';
import { CreatePullRequestDialog } from '../../shared/create-pull-request/create-pull-request-dialog';
import { distinctLabels } from '../../shared/pull-requests/pull-request-parts';
import { useAllRepositories } from '../../../core/query/get-all-repositories';
import { usePullRequestRowActions } from '../../shared/pull-requests/use-pull-request-row-actions';
import { usePullRequestFacetSource, usePullRequests } from './api/get-pull-requests';
import { buildFacets, NO_FACETS } from './pull-request-facets';
import { PullRequestFilterBar } from './pull-request-filter-bar';
import {
  clearNarrowing,
  DEFAULT_FILTERS,
  readFilters,
  writeFilters,
  type PullRequestFilters,
} from './pull-request-filters';
import { PullRequestList } from './pull-request-list';
import { buildListView } from './pull-request-list-model';

/**
 * Reviews made elsewhere in the selected project refresh the list; the session's own refresh
 * of every pull request change already covers "pull_request.updated".
 */
function useListRealtime() {
  const projectId = useWorkspaceStore((state) => state.projectId);
  useRealtimeInvalidations(projectId ? [topicOf('project', projectId)] : [], (event) =>
    event.event === REALTIME_EVENTS.reviewUpdated ? [queryKeys.pullRequests.all] : [],
  );
}

/** Every pull request the user can see, filtered through the address. */
export function PullRequestsPage() {
  const [filters, changeFilters] = useAddressFilters(readFilters, writeFilters);

  const list = usePullRequests(filters);
  const facetSource = usePullRequestFacetSource();
  const repositories = useAllRepositories();
  const actions = usePullRequestRowActions();
  useListRealtime();

  const repositoryItems = repositories.data?.items;
  const repositoryNames = useMemo(
    () => new Map((repositoryItems ?? []).map((repository) => [repository.id, repository.name])),
    [repositoryItems],
  );
  const { label, milestone, status, sort, groupByRepository, repositoryId } = filters;
  const view = useMemo(
    () =>
      list.data
        ? buildListView(
            list.data.items,
            { label, milestone, status, sort, groupByRepository, repositoryId },
            repositoryNames,
          )
        : null,
    [list.data, label, milestone, status, sort, groupByRepository, repositoryId, repositoryNames],
  );
  const facets = useMemo(
    () =>
      facetSource.data ? buildFacets(facetSource.data.items, repositoryItems ?? []) : NO_FACETS,
    [facetSource.data, repositoryItems],
  );

  const labelOptions = useMemo(
    () => distinctLabels(facetSource.data?.items ?? []),
    [facetSource.data],
  );
  const changeSome = useCallback(
    (changes: Partial<PullRequestFilters>) =>
      changeFilters((current) => ({ ...current, ...changes })),
    [changeFilters],
  );
  const [creating, setCreating] = useState(false);
  useShortcut('c', () => setCreating(true));

  const total = list.data?.total;
  const showTotal =
    view !== null && !list.isFetching && typeof total === 'number' && total !== view.shown;

  return (
    <div className="flex h-full min-h-0 flex-col">
      <header className="flex items-center gap-2.5 px-4 pt-1 pb-3">
        <h1 className="text-xl font-semibold text-fg-strong">Pull Requests</h1>
        <span className="rounded-full bg-surface-2 px-2 text-sm leading-5 text-fg-2 tabular-nums">
          {view === null ? '—' : formatCount(view.shown)}
        </span>
        {showTotal && <span className="text-sm text-fg-3">of {formatCount(total)}</span>}
        <Tooltip content="New pull request" shortcut="C">
          <Button
            variant="primary"
            size="sm"
            leftIcon={<Plus className="size-3.5" />}
            onClick={() => setCreating(true)}
            className="ml-auto"
          >
            New pull request
          </Button>
        </Tooltip>
      </header>
      <PullRequestFilterBar
        filters={filters}
        facets={facets}
        counts={view?.counts ?? null}
        refreshing={list.isFetching}
        onChange={changeSome}
        // Typing replaces the entry: Back skips the half-typed texts.
        onSearch={(q) => changeFilters((current) => ({ ...current, q }), { replace: true })}
        onClear={() => changeFilters(clearNarrowing)}
      />
      <PullRequestList
        rows={view?.rows ?? null}
        error={list.error}
        fetching={list.isFetching}
        filters={filters}
        actions={actions}
        onRetry={() => void list.refetch()}
        onResetFilters={() => changeFilters(() => DEFAULT_FILTERS)}
        onCreate={() => setCreating(true)}
      />
      <CreatePullRequestDialog
        open={creating}
        onOpenChange={setCreating}
        defaultRepositoryId={filters.repositoryId}
        labelOptions={labelOptions}
      />
    </div>
  );
}
