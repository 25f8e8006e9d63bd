import { queryOptions, useQuery } from '@tanstack/react-query';
import { listRepositories } from '../api';
import { queryKeys } from './';
import { pageWithItems } from './page-with-items';

const params = { per_page: 100 } as const;

/** Every repository the user can see, as the page of the list endpoint. */
export const allRepositoriesQueryOptions = () =>
  queryOptions({
    queryKey: queryKeys.repositories.list(params),
    queryFn: ({ signal }) => pageWithItems(listRepositories(params, { signal })),
  });

export function useAllRepositories(enabled = true) {
  return useQuery({ ...allRepositoriesQueryOptions(), enabled });
}
