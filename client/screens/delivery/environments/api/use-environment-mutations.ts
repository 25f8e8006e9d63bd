import { useMutation, useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import {
  createEnvironment,
  deleteEnvironment,
  updateEnvironment,
  type EnvironmentChanges,
  type NewEnvironment,
} from '../../../../core/api';
import type { Environment, Uuid } from '@vantor/contract';
import { invalidateDelivery } from './invalidate-delivery';

/** Refreshes everything a change to an environment can alter, once it succeeded. */
function useDeliveryMutation<Input, Output>(mutationFn: (input: Input) => Promise<Output>) {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn,
    onSuccess: () => void invalidateDelivery(queryClient),
  });
}

export const useCreateEnvironment = () =>
  useDeliveryMutation((body: NewEnvironment) => createEnvironment(body));

export const useUpdateEnvironment = () =>
  useDeliveryMutation(({ id, changes }: { id: Uuid; changes: EnvironmentChanges }) =>
    updateEnvironment(id, changes),
  );

export const useDestroyEnvironment = () =>
  useDeliveryMutation((environment: Environment) => deleteEnvironment(environment.id));

/** Ids with a request under way, so that each card shows its own loading state. */
export function usePendingIds() {
  const [ids, setIds] = useState<ReadonlySet<string>>(() => new Set());
  const add = (id: string) => setIds((current) => new Set(current).add(id));
  const remove = (id: string) =>
    setIds((current) => {
      const next = new Set(current);
      next.delete(id);
      return next;
    });
  return { ids, add, remove };
}
