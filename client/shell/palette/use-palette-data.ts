import { useQuery, type UseQueryResult } from '@tanstack/react-query';
import { search, type DeploymentParams, type EnvironmentParams } from '../../core/api/endpoints';
import { useDebouncedValue } from '../../core/hooks';
import {
  deploymentListQuery,
  environmentListQuery,
  itemsOf,
  pullRequestListQuery,
  queryKeys,
  useBranches,
  useRepositories,
  useSessionReady,
} from '../../core/query';
import type { Uuid } from '@vantor/contract';
import type { PaletteViewId } from './palette-item';
import { PALETTE_LIMITS } from './palette-sections';

/** Loading, failure and retry of the list behind a view. */
export interface ListState {
  readonly loading: boolean;
  readonly error: unknown;
  readonly retry: () => void;
}

export const listState = (query: UseQueryResult<unknown>): ListState => ({
  loading: query.isPending && query.fetchStatus === 'fetching',
  error: query.isError ? query.error : null,
  retry: () => void query.refetch(),
});

/**
 * The lists behind the views. The palette body is mounted only while it is open, so these
 * requests run only then; each waits until its view (or the typed query) needs it.
 */
export function usePaletteLists(
  projectId: Uuid | null,
  repositoryId: Uuid | null,
  view: PaletteViewId | null,
) {
  const ready = useSessionReady();
  const repositories = useRepositories(projectId);
  const branches = useBranches(repositoryId, view === null || view === 'branches');

  const pullRequests = useQuery({
    ...pullRequestListQuery({ status: 'open', per_page: 50 }),
    select: itemsOf,
    staleTime: 30_000,
    enabled: ready && view === 'pull-requests',
  });

  const environmentParams: EnvironmentParams = projectId
    ? { project_id: projectId, per_page: 50 }
    : { per_page: 50 };
  const environments = useQuery({
    ...environmentListQuery(environmentParams),
    select: itemsOf,
    staleTime: 60_000,
    enabled: ready && (view === 'deploy' || view === 'environments'),
  });

  const deploymentParams: DeploymentParams = projectId
    ? { project_id: projectId, per_page: 30 }
    : { per_page: 30 };
  const deployments = useQuery({
    ...deploymentListQuery(deploymentParams),
    select: itemsOf,
    staleTime: 30_000,
    enabled: ready && view === 'deployments',
  });

  return { repositories, branches, pullRequests, environments, deployments };
}

/** The platform's search for the typed text, once it has settled and is long enough. */
export function usePaletteSearch(text: string, active: boolean) {
  const ready = useSessionReady();
  const settled = useDebouncedValue(text.trim(), PALETTE_LIMITS.searchSettleMs);
  const wanted = active && settled.length >= PALETTE_LIMITS.searchFrom;
  const query = useQuery({
    queryKey: queryKeys.search.query(settled),
    queryFn: ({ signal }) => search({ q: settled }, { signal }),
    staleTime: 15_000,
    enabled: ready && wanted,
  });
  const hits = wanted && Array.isArray(query.data?.hits) ? query.data.hits : [];
  return {
    hits,
    searching: wanted && query.isPending && query.fetchStatus === 'fetching',
    failed: wanted && query.isError,
    retry: () => void query.refetch(),
  };
}
