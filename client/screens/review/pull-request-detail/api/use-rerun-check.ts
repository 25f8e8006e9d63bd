import { useMutation, useMutationState, useQueryClient } from '@tanstack/react-query';
import { useMemo } from 'react';
import { rerunCheck } from '../../../../core/api';
import { errorMessage } from '../../../../core/hooks';
import { queryKeys } from '../../../../core/query';
import type { CheckRun, Uuid } from '@vantor/contract';
import { useToast } from '../../../../core/toast';

// Names the re-runs in flight: a check moves to another group, and so to another row, at once.
const RERUN = ['rerun-check'] as const;

/** Runs one check of the pull request `id` again; it shows as queued at once and comes back on failure. */
export function useRerunCheck(id: Uuid) {
  const queryClient = useQueryClient();
  const { toast } = useToast();
  const key = queryKeys.pullRequests.checks(id);
  return useMutation({
    mutationKey: RERUN,
    mutationFn: (check: CheckRun) => rerunCheck(id, check.id),
    onMutate: async (check) => {
      await queryClient.cancelQueries({ queryKey: key });
      const previous = queryClient.getQueryData<readonly CheckRun[]>(key);
      if (previous) {
        queryClient.setQueryData<readonly CheckRun[]>(
          key,
          previous.map((each) =>
            each.id === check.id
              ? { ...each, status: 'queued', conclusion: null, duration_ms: null }
              : each,
          ),
        );
      }
      return { previous };
    },
    onSuccess: (_answer, check) => toast({ title: `Re-running ${check.name}`, tone: 'info' }),
    onError: (error, _check, context) => {
      if (context?.previous) queryClient.setQueryData(key, context.previous);
      toast({
        title: 'Could not re-run the check',
        description: errorMessage(error, 'Unexpected error'),
        tone: 'danger',
      });
    },
    onSettled: () =>
      Promise.all([
        queryClient.invalidateQueries({ queryKey: key }),
        queryClient.invalidateQueries({ queryKey: queryKeys.pullRequests.detail(id) }),
      ]),
  });
}

/** The ids of the checks whose re-run request is running. */
export function useRerunningChecks(): ReadonlySet<Uuid> {
  const ids = useMutationState({
    filters: { mutationKey: RERUN, status: 'pending' },
    select: (mutation) => (mutation.state.variables as CheckRun | undefined)?.id,
  });
  // The hook keeps its answer while the ids stay the same, so the set does too.
  return useMemo(() => new Set(ids.filter((id) => typeof id === 'string')), [ids]);
}
