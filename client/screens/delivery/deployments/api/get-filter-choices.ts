import { queryOptions, useQuery } from '@tanstack/react-query';
import { listEnvironments, listProjects, type EnvironmentParams } from '../../../../core/api';
import { queryKeys } from '../../../../core/query';
import { checkedPage } from '../../../shared/delivery/api/checked-page';

const FIVE_MINUTES_MS = 5 * 60_000;

export const projectChoicesQueryOptions = () => {
  const params = { per_page: 100 } as const;
  return queryOptions({
    queryKey: queryKeys.projects.list(params),
    queryFn: ({ signal }) => checkedPage(listProjects(params, { signal })),
    staleTime: FIVE_MINUTES_MS,
  });
};

/** The environments of one project, or of every project for "all". */
export const environmentChoicesQueryOptions = (projectId: string) => {
  const params: EnvironmentParams = {
    ...(projectId !== 'all' && { project_id: projectId }),
    per_page: 100,
  };
  return queryOptions({
    queryKey: queryKeys.environments.list(params),
    queryFn: ({ signal }) => checkedPage(listEnvironments(params, { signal })),
    staleTime: 60_000,
  });
};

/** A failed look-up leaves the choice with its "all" entry only. */
export function useFilterChoices(projectId: string) {
  const projects = useQuery(projectChoicesQueryOptions());
  const environments = useQuery(environmentChoicesQueryOptions(projectId));
  return {
    projects: projects.data?.items ?? [],
    environments: environments.data?.items ?? [],
  };
}
