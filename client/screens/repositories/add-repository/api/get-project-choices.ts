import { useQuery } from '@tanstack/react-query';
import { projectListQuery, useSessionReady } from '../../../../core/query';

/** Every project the user can see, as the list endpoint's page. */
export function useProjectChoices(enabled = true) {
  const ready = useSessionReady();
  return useQuery({ ...projectListQuery({ per_page: 100 }), enabled: enabled && ready });
}
