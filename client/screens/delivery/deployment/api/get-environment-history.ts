import { useQuery } from '@tanstack/react-query';
import { deploymentListQuery } from '../../../../core/query';
import type { Uuid } from '@vantor/contract';

const HISTORY_LENGTH = 20;

/** The latest runs of one environment, the shown one among them. */
export const environmentHistoryQueryOptions = (environmentId: Uuid) =>
  deploymentListQuery({ environment_id: environmentId, per_page: HISTORY_LENGTH });

export function useEnvironmentHistory(environmentId: Uuid | undefined) {
  return useQuery({
    ...environmentHistoryQueryOptions(environmentId ?? ''),
    enabled: Boolean(environmentId),
  });
}

/** The other runs of the history, in its order; never more than the history's length. */
export function otherRuns<T extends { id: Uuid }>(history: readonly T[], shownId: Uuid): T[] {
  return history.slice(0, HISTORY_LENGTH).filter((run) => run.id !== shownId);
}
