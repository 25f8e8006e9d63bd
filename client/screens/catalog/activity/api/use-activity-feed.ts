import { useInfiniteQuery } from '@tanstack/react-query';
import { useMemo, useState } from 'react';
import { listActivities, type ActivityParams } from '../../../../core/api';
import { activityKeyParams, pageWithItems, queryKeys } from '../../../../core/query';
import {
  REALTIME_EVENTS,
  useRealtimeInvalidations,
  useRealtimeTopics,
  type RealtimeEvent,
} from '../../../../core/realtime';
import { topicOf, type ActivityEvent, type Uuid } from '@vantor/contract';
import type { ActivityKind } from '../../../../core/vocabulary';
import { mergeActivities, nextPageOf, withLiveActivity } from '../activity-merge';

export const ACTIVITY_PAGE_SIZE = 50;

export interface ActivityFeedSource {
  readonly projectId: Uuid | null;
  readonly organizationId: Uuid | null;
  readonly kinds: readonly ActivityKind[];
  /** Trimmed. */
  readonly q: string;
}

/** Events that change what the feed's pages hold without being activities themselves. */
const refreshingEvents: ReadonlySet<string> = new Set([
  REALTIME_EVENTS.deploymentStarted,
  REALTIME_EVENTS.deploymentCompleted,
  REALTIME_EVENTS.reviewCreated,
  REALTIME_EVENTS.reviewUpdated,
  REALTIME_EVENTS.pullRequestUpdated,
  REALTIME_EVENTS.ciCompleted,
]);

export const feedKeysOf = (event: RealtimeEvent) =>
  refreshingEvents.has(event.event) ? [queryKeys.activities.all] : [];

/** The feed's request: only the filters that are set. */
export function feedParams({ projectId, kinds, q }: ActivityFeedSource): ActivityParams {
  return {
    ...(projectId && { project_id: projectId }),
    ...(kinds.length > 0 && { kind: kinds }),
    ...(q !== '' && { q }),
    per_page: ACTIVITY_PAGE_SIZE,
  };
}

/** The project's topic, else the organization's, else none. */
export function feedTopics({ projectId, organizationId }: ActivityFeedSource): string[] {
  if (projectId) return [topicOf('project', projectId)];
  if (organizationId) return [topicOf('organization', organizationId)];
  return [];
}

const noActivities: readonly ActivityEvent[] = [];

/** The activity pages, newest first, with the activities delivered live since they loaded. */
export function useActivityFeed(source: ActivityFeedSource) {
  const params = feedParams(source);
  const keyParams = activityKeyParams(params);
  const query = useInfiniteQuery({
    queryKey: queryKeys.activities.feed(keyParams),
    queryFn: ({ pageParam, signal }) =>
      pageWithItems(listActivities({ ...params, page: pageParam }, { signal })),
    initialPageParam: 1,
    getNextPageParam: nextPageOf,
  });

  // Live activities belong to one request; another project, kind or search starts them over.
  const liveFor = JSON.stringify(keyParams);
  const [liveState, setLiveState] = useState<{
    readonly key: string;
    readonly items: readonly ActivityEvent[];
  }>({ key: liveFor, items: [] });
  const live = liveState.key === liveFor ? liveState.items : noActivities;

  const topics = feedTopics(source);
  useRealtimeInvalidations(topics, feedKeysOf);
  const status = useRealtimeTopics(topics, (event) => {
    if (event.event !== REALTIME_EVENTS.activityCreated) return;
    setLiveState((current) => ({
      key: liveFor,
      items: withLiveActivity(current.key === liveFor ? current.items : [], event.payload),
    }));
  });

  const pages = query.data?.pages;
  const activities = useMemo(() => mergeActivities(live, pages ?? []), [live, pages]);
  const { fetchNextPage, hasNextPage, isFetchingNextPage } = query;

  return {
    activities,
    isPending: query.isPending,
    /** Only a failed first page: a later one leaves the loaded rows, and scrolling tries again. */
    firstPageError: query.isError && !query.data ? query.error : null,
    isFetching: query.isFetching,
    hasNextPage,
    isFetchingNextPage,
    fetchNextPage: () => {
      if (!hasNextPage || isFetchingNextPage) return;
      void fetchNextPage();
    },
    refetch: () => void query.refetch(),
    status,
    /** Which request the activities answer; a new one starts the arrival marks over. */
    feedKey: liveFor,
  };
}
