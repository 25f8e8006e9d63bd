import { queryOptions, useQuery } from '@tanstack/react-query';
import { listDeploymentTargets } from '../../../../../core/api';
import { itemsOf, queryKeys, useSessionReady } from '../../../../../core/query';
import type { DeploymentTarget, Uuid } from '@vantor/contract';
import { SENSITIVE_FIELDS } from '../target-fields';

/** A target as it may be kept: whatever secret a server echoes is dropped on arrival. */
export function withoutSecrets(target: DeploymentTarget): DeploymentTarget {
  const { config } = target;
  if (typeof config !== 'object' || config === null || Array.isArray(config)) return target;
  if (!Object.keys(config).some((key) => SENSITIVE_FIELDS.has(key as never))) return target;
  const kept = Object.fromEntries(
    Object.entries(config).filter(([key]) => !SENSITIVE_FIELDS.has(key as never)),
  );
  return { ...target, config: kept };
}

export const deploymentTargetsQuery = (projectId: Uuid) => {
  const params = { project_id: projectId } as const;
  return queryOptions({
    queryKey: queryKeys.deploymentTargets.list(params),
    queryFn: async ({ signal }) =>
      itemsOf(await listDeploymentTargets(params, { signal })).map(withoutSecrets),
  });
};

export function useDeploymentTargets(projectId: Uuid | null) {
  const ready = useSessionReady();
  return useQuery({
    ...deploymentTargetsQuery(projectId ?? 'none'),
    enabled: ready && projectId !== null,
  });
}
