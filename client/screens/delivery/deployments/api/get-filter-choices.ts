import { useQuery } from '@tanstack/react-query';
import { environmentListQuery, projectListQuery } from '../../../../core/query';

const FIVE_MINUTES_MS = 5 * 60_000;

/** A failed look-up leaves the choice with its "all" entry only. */
export function useFilterChoices(projectId: string) {
  const projects = useQuery({ ...projectListQuery({ per_page: 100 }), staleTime: FIVE_MINUTES_MS });
  // The environments of one project, or of every project for "all".
  const environments = useQuery({
    ...environmentListQuery({
      ...(projectId !== 'all' && { project_id: projectId }),
      per_page: 100,
    }),
    staleTime: 60_000,
  });
  return {
    projects: projects.data?.items ?? [],
    environments: environments.data?.items ?? [],
  };
}
