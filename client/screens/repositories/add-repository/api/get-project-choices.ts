import { queryOptions, useQuery } from '@tanstack/react-query';
import { listProjects } from '../../../../core/api';
import { itemsOf, queryKeys, useSessionReady } from '../../../../core/query';
import type { Page, Project } from '../../../../core/records';

const params = { per_page: 100 } as const;

/** Every project the user can see, as the list endpoint's page. */
export const projectChoicesQuery = () =>
  queryOptions({
    queryKey: queryKeys.projects.list(params),
    queryFn: async ({ signal }): Promise<Page<Project>> => {
      const page = await listProjects(params, { signal });
      itemsOf(page);
      return page;
    },
  });

export function useProjectChoices(enabled = true) {
  const ready = useSessionReady();
  return useQuery({ ...projectChoicesQuery(), enabled: enabled && ready });
}
