import { useMutation, useQueryClient } from '@tanstack/react-query';
import {
  createDeploymentTarget,
  updateDeploymentTarget,
  type DeploymentTargetFields,
} from '../../../../../core/api';
import type { Uuid } from '@vantor/contract';
import { invalidateDelivery } from '../../api/invalidate-delivery';
import { withoutSecrets } from './get-deployment-targets';

export type TargetSave =
  | { readonly mode: 'create'; readonly projectId: Uuid; readonly fields: DeploymentTargetFields }
  | { readonly mode: 'update'; readonly id: Uuid; readonly fields: DeploymentTargetFields };

/**
 * Creates or updates a target. The request holds the typed secrets, so the finished mutation is
 * dropped from the cache at once rather than kept for later observers.
 */
export function useSaveTarget() {
  const queryClient = useQueryClient();
  return useMutation({
    gcTime: 0,
    mutationFn: async (save: TargetSave) =>
      withoutSecrets(
        save.mode === 'create'
          ? await createDeploymentTarget({ project_id: save.projectId, ...save.fields })
          : await updateDeploymentTarget(save.id, save.fields),
      ),
    onSuccess: () => invalidateDelivery(queryClient),
  });
}
