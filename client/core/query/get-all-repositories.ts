import { useQuery } from '@tanstack/react-query';
import { repositoryListQuery } from './resource-queries';

/** Every repository the user can see, as the page of the list endpoint. */
export function useAllRepositories(enabled = true) {
  return useQuery({ ...repositoryListQuery({ per_page: 100 }), enabled });
}
