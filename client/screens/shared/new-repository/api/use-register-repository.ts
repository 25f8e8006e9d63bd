import { useMutation, useQueryClient } from '@tanstack/react-query';
import { createRepository, type NewRepository } from '../../../../core/api';
import { queryKeys } from '../../../../core/query';

/** Registers a repository with the platform; the dialogs raise their own toasts. */
export function useRegisterRepository() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: (repository: NewRepository) => createRepository(repository),
    // Not awaited: the dialog closes at once and the lists refresh behind it.
    onSuccess: () => {
      void queryClient.invalidateQueries({ queryKey: queryKeys.repositories.all });
    },
  });
}
