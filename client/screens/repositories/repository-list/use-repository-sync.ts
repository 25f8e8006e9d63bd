import { useState } from 'react';
import { gitErrorMessage, useGitFetchAt } from '../../../core/git';
import type { Repository, Uuid } from '@vantor/contract';
import { useToast } from '../../../core/toast';

/**
 * Fetches a repository's working copy from origin. Only the fetch started last shows as
 * syncing; every fetch still reports its own outcome.
 */
export function useRepositorySync() {
  const { toast } = useToast();
  const fetchAt = useGitFetchAt();
  const [syncingId, setSyncingId] = useState<Uuid | null>(null);

  const sync = (repository: Repository, path: string) => {
    setSyncingId(repository.id);
    // Each call's own promise, so that a second sync does not swallow the first one's toast.
    fetchAt
      .mutateAsync({ path, remote: 'origin' })
      .then(
        (result) =>
          toast({
            title: `Fetched ${repository.name}`,
            description: result.message || `${result.behind} behind · ${result.ahead} ahead`,
            tone: 'success',
          }),
        (error: unknown) =>
          toast({ title: 'Fetch failed', description: gitErrorMessage(error), tone: 'danger' }),
      )
      .finally(() => setSyncingId((current) => (current === repository.id ? null : current)));
  };

  return { syncingId, sync };
}
