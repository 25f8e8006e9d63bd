import { queryOptions, useQuery, useQueryClient } from '@tanstack/react-query';
import { useEffect, useEffectEvent, useMemo, useRef, useState } from 'react';
import { ApiError, listDeploymentLogs } from '../../../../core/api';
import { queryKeys } from '../../../../core/query';
import { type DeploymentLogLine, type Uuid, topicOf } from '@vantor/contract';
import { REALTIME_EVENTS, useRealtimeTopics } from '../../../../core/realtime';
import { mergeLogLines, withStreamedLines } from '../log-lines';

const NO_LINES: readonly DeploymentLogLine[] = [];

export const deploymentLogsQueryOptions = (id: Uuid, live: boolean) =>
  queryOptions({
    queryKey: queryKeys.deployments.logs(id),
    queryFn: async ({ signal }) => {
      const lines: unknown = await listDeploymentLogs(id, { signal });
      if (!Array.isArray(lines)) {
        throw new ApiError('INTERNAL_ERROR', 'The API answered a log request without a list.');
      }
      return lines as readonly DeploymentLogLine[];
    },
    // A live log is out of date as soon as it is held; what it lacks arrives on the stream.
    staleTime: live ? 0 : 30_000,
  });

export interface LogSource {
  readonly lines: readonly DeploymentLogLine[];
  /** Enabled and not loaded yet. */
  readonly pending: boolean;
  readonly error: unknown;
  readonly retry: () => void;
  /** Live, and its topic is held on an open channel. */
  readonly streaming: boolean;
}

/**
 * The log of one run: what the server has, followed by what the channel streamed since. Lines
 * streamed for an earlier run are forgotten when the run changes.
 *
 * A live log is fetched whole once and then grows from the stream alone: every line comes on
 * it, and fetching the whole log again for each one made a long run's page grow without end.
 * It is fetched again only where the stream may have missed lines: when the stream (re)starts,
 * with the first line after that (the subscription may have reached the server after the fetch
 * was answered), and when the run stops being live or the screen lets go of it.
 */
export function useDeploymentLogSource(
  id: Uuid,
  { enabled, live }: { enabled: boolean; live: boolean },
): LogSource {
  const queryClient = useQueryClient();
  const options = deploymentLogsQueryOptions(id, live);
  // Held while live, the query leaves the refreshes that each streamed line asks for unanswered.
  const held = live && queryClient.getQueryData(options.queryKey) !== undefined;
  const query = useQuery({ ...options, enabled: enabled && !held });
  const [streamed, setStreamed] = useState<{
    id: Uuid;
    lines: readonly DeploymentLogLine[];
  }>({ id, lines: NO_LINES });
  const catchUp = useRef(false);

  // Lines are taken in once a frame however fast they come: one render and one copy of the log
  // per frame rather than per line. A hidden page has no frames; its lines wait for the next.
  const arrived = useRef<{ id: Uuid; lines: DeploymentLogLine[] }>({ id, lines: [] });
  const frame = useRef<number | null>(null);
  useEffect(
    () => () => {
      if (frame.current !== null) cancelAnimationFrame(frame.current);
      frame.current = null;
    },
    [],
  );

  const status = useRealtimeTopics(live && enabled ? [topicOf('deployment', id)] : [], (event) => {
    if (!live || !enabled) return;
    if (event.event !== REALTIME_EVENTS.deploymentLog || event.payload.deployment_id !== id) return;
    if (arrived.current.id !== id) arrived.current = { id, lines: [] };
    arrived.current.lines.push(event.payload);
    frame.current ??= requestAnimationFrame(() => {
      frame.current = null;
      const batch = arrived.current;
      arrived.current = { id: batch.id, lines: [] };
      setStreamed((current) => {
        const lines = current.id === batch.id ? current.lines : NO_LINES;
        const next = withStreamedLines(lines, batch.lines);
        return next === lines && current.id === batch.id ? current : { id: batch.id, lines: next };
      });
    });
    if (catchUp.current) {
      catchUp.current = false;
      void query.refetch();
    }
  });

  const streaming = live && enabled && status === 'open';
  const refetch = useEffectEvent(() => void query.refetch());
  useEffect(() => {
    if (!streaming) return;
    catchUp.current = true;
    if (queryClient.getQueryData(queryKeys.deployments.logs(id)) !== undefined) refetch();
  }, [streaming, id, queryClient]);

  useEffect(() => {
    if (!live) return;
    // Whatever was held while live may lack the last lines; the next look at it fetches it.
    return () =>
      void queryClient.invalidateQueries({
        queryKey: queryKeys.deployments.logs(id),
        exact: true,
      });
  }, [live, id, queryClient]);

  const streamedLines = streamed.id === id ? streamed.lines : NO_LINES;
  const fetched = query.data ?? NO_LINES;
  const lines = useMemo(() => mergeLogLines(fetched, streamedLines), [fetched, streamedLines]);
  return {
    lines,
    pending: enabled && query.isPending,
    error: query.error,
    retry: () => void query.refetch(),
    streaming,
  };
}
