import type { UseQueryResult } from '@tanstack/react-query';
import {
  isWorkspaceFailed,
  isWorkspaceReady,
  useWorkspaceStore,
  workspaceStore,
} from '../../../core/workspace';
import { WORKSPACE_FAILURE } from './dashboard-section';
import type { PanelState } from './dashboard-section';

type Source = Pick<UseQueryResult, 'isLoading' | 'isFetching' | 'error' | 'refetch'>;

/**
 * The state of a panel fed by these queries. A failed workspace stands in as the last error, and
 * a retry first lets the workspace resolve again.
 */
export function usePanelState(sources: readonly Source[], { workspace = true } = {}): PanelState {
  const failed = useWorkspaceStore(isWorkspaceFailed);
  // Until the workspace resolves no query runs, but the panel is still on its way.
  const resolving = useWorkspaceStore(
    (state) => !isWorkspaceReady(state) && !isWorkspaceFailed(state),
  );
  const error =
    sources.find((source) => source.error)?.error ??
    (workspace && failed ? new Error(WORKSPACE_FAILURE) : null);
  return {
    loading: (workspace && resolving) || (!failed && sources.some((source) => source.isLoading)),
    error,
    retrying: sources.some((source) => source.isFetching),
    retry: () => {
      if (workspace) workspaceStore.getState().failResolve();
      for (const source of sources) void source.refetch();
    },
  };
}
