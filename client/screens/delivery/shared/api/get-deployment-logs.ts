import { queryOptions, useQuery } from '@tanstack/react-query';
import { useMemo, useState } from 'react';
import { ApiError, listDeploymentLogs } from '../../../../core/api';
import { queryKeys } from '../../../../core/query';
import type { DeploymentLogLine, Uuid } from '../../../../core/records';
import { REALTIME_EVENTS, topicOf, useRealtimeTopics } from '../../../../core/realtime';
import { mergeLogLines, withStreamedLine } from '../log-lines';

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
    // A live log is fetched again whenever it is asked for; streamed lines fill the gaps.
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
 */
export function useDeploymentLogSource(
  id: Uuid,
  { enabled, live }: { enabled: boolean; live: boolean },
): LogSource {
  const query = useQuery({ ...deploymentLogsQueryOptions(id, live), enabled });
  const [streamed, setStreamed] = useState<{
    id: Uuid;
    lines: readonly DeploymentLogLine[];
  }>({ id, lines: NO_LINES });

  const status = useRealtimeTopics(live && enabled ? [topicOf('deployment', id)] : [], (event) => {
    if (!live || !enabled) return;
    if (event.event !== REALTIME_EVENTS.deploymentLog || event.payload.deployment_id !== id) return;
    const line = event.payload;
    setStreamed((current) => {
      const lines = current.id === id ? current.lines : NO_LINES;
      const next = withStreamedLine(lines, line);
      return next === lines && current.id === id ? current : { id, lines: next };
    });
  });

  const streamedLines = streamed.id === id ? streamed.lines : NO_LINES;
  const fetched = query.data ?? NO_LINES;
  const lines = useMemo(() => mergeLogLines(fetched, streamedLines), [fetched, streamedLines]);
  return {
    lines,
    pending: enabled && query.isPending,
    error: query.error,
    retry: () => void query.refetch(),
    streaming: live && enabled && status === 'open',
  };
}
