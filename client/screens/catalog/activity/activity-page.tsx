import { Activity, RotateCw, SearchX } from 'lucide-react';
import { useCallback, useMemo, useState } from 'react';
import { countLabel } from '../../../core/format';
import { useDebouncedValue, useNow } from '../../../core/hooks';
import { useProjectList } from '../../../core/projects';
import { useMembers } from '../../../core/query';
import { useWorkspaceStore } from '../../../core/workspace';
import { Button, EmptyState, ErrorState, LoadingState, Panel } from '../../../kit';
import { ActivityFeedList } from './activity-feed-list';
import { ActivityFilterBar } from './activity-filter-bar';
import {
  actorsOf,
  DEFAULT_ACTIVITY_FILTERS,
  filterActivities,
  filtersAreSet,
  kindsOfGroup,
  type ActivityFilters,
} from './activity-filters';
import { useActivityFeed } from './api/use-activity-feed';
import { ConnectionIndicator } from './connection-indicator';
import { ENTRY_ROW_HEIGHT, feedRows, wantsNextPage } from './feed-rows';
import { useArrivalMarks } from './use-arrival-marks';

const SEARCH_SETTLE_MS = 200;

/** The organization's events, newest first by day, growing live and paging back on scroll. */
export function ActivityPage() {
  const organizationId = useWorkspaceStore((state) => state.organizationId);
  const [filters, setFilters] = useState<ActivityFilters>(DEFAULT_ACTIVITY_FILTERS);
  const search = useDebouncedValue(filters.search, SEARCH_SETTLE_MS).trim();

  const feed = useActivityFeed({
    projectId: filters.projectId === 'all' ? null : filters.projectId,
    organizationId,
    kinds: kindsOfGroup(filters.kindGroup),
    q: search,
  });
  const projects = useProjectList();
  const members = useMembers(organizationId, true);
  const arrived = useArrivalMarks(feed.activities, feed.feedKey);
  const now = useNow();

  const memberItems = members.data?.items;
  const actors = useMemo(
    () => actorsOf(Array.isArray(memberItems) ? memberItems : [], feed.activities),
    [memberItems, feed.activities],
  );
  const shown = useMemo(
    () => filterActivities(feed.activities, filters, now),
    [feed.activities, filters, now],
  );
  const rows = useMemo(() => feedRows(shown, now), [shown, now]);
  const set = filtersAreSet(filters);

  const { hasNextPage, isFetchingNextPage, fetchNextPage } = feed;
  const onRenderedEnd = useCallback(
    (lastRenderedIndex: number, rowCount: number) => {
      if (
        wantsNextPage({
          hasNextPage,
          fetchingNextPage: isFetchingNextPage,
          rowCount,
          lastRenderedIndex,
        })
      )
        fetchNextPage();
    },
    [hasNextPage, isFetchingNextPage, fetchNextPage],
  );
  const change = useCallback(
    (changes: Partial<ActivityFilters>) => setFilters((current) => ({ ...current, ...changes })),
    [],
  );
  const clear = useCallback(() => setFilters(DEFAULT_ACTIVITY_FILTERS), []);

  let body;
  if (feed.isPending) {
    body = (
      <LoadingState
        variant="rows"
        count={10}
        rowHeight={ENTRY_ROW_HEIGHT}
        label="Loading the activity feed"
      />
    );
  } else if (feed.firstPageError) {
    body = (
      <ErrorState
        title="The activity feed could not be loaded"
        error={feed.firstPageError}
        onRetry={feed.refetch}
      />
    );
  } else if (rows.length === 0 && set) {
    body = (
      <EmptyState
        icon={<SearchX />}
        title="No events match these filters"
        description="Try a wider date range, another project, or a different kind of event."
        action={<Button onClick={clear}>Clear filters</Button>}
      />
    );
  } else if (rows.length === 0) {
    body = (
      <EmptyState
        icon={<Activity />}
        title="Nothing has happened yet"
        description="Pushes, reviews, checks and deployments all land here as they happen."
      />
    );
  } else {
    body = (
      <>
        <ActivityFeedList rows={rows} arrived={arrived} onRenderedEnd={onRenderedEnd} />
        {feed.isFetchingNextPage && (
          <p role="status" className="border-t border-line-subtle px-4 py-2 text-sm text-fg-3">
            Loading earlier events…
          </p>
        )}
      </>
    );
  }

  return (
    <div className="flex h-full min-h-0 flex-col">
      <header className="flex items-start gap-3 px-4 pt-1 pb-3">
        <div className="flex min-w-0 flex-col gap-0.5">
          <h1 className="text-xl font-semibold text-fg-strong">Activity</h1>
          <div className="flex items-center gap-2 text-sm text-fg-3">
            <ConnectionIndicator status={feed.status} />
            <span aria-hidden>·</span>
            <span>
              {feed.isPending ? 'Loading events…' : `${countLabel(shown.length, 'event')} shown`}
            </span>
          </div>
        </div>
        <Button
          size="sm"
          leftIcon={<RotateCw className="size-3.5" />}
          loading={feed.isFetching && !feed.isFetchingNextPage}
          onClick={feed.refetch}
          className="ml-auto"
        >
          Refresh
        </Button>
      </header>
      <ActivityFilterBar
        filters={filters}
        projects={projects.data ?? []}
        actors={actors}
        set={set}
        onChange={change}
        onClear={clear}
      />
      <Panel className="mx-4 mb-4 min-h-0 flex-1">{body}</Panel>
    </div>
  );
}
