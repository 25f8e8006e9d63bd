import { RefreshCw } from 'lucide-react';
import { gitErrorMessage, useGitFetch } from '../../../../core/git';
import type { Repository } from '../../../../core/records';
import { useToast } from '../../../../core/toast';
import { Button, ReasonTooltip } from '../../../../shell/components';
import { syncDisabledReason } from '../repository-rules';

/** Fetches the working copy from origin. */
export function SyncButton({
  repository,
  localPath,
  desktop,
}: {
  repository: Repository;
  localPath: string | null;
  desktop: boolean;
}) {
  const { toast } = useToast();
  const fetch = useGitFetch(localPath);
  const reason = syncDisabledReason(desktop, localPath);
  const sync = () =>
    fetch.mutate(undefined, {
      onSuccess: (result) =>
        toast({
          title: `Fetched ${repository.name}`,
          description: result.message || `${result.behind} behind · ${result.ahead} ahead`,
          tone: 'success',
        }),
      onError: (error) =>
        toast({ title: 'Fetch failed', description: gitErrorMessage(error), tone: 'danger' }),
    });
  return (
    <ReasonTooltip reason={reason}>
      <Button
        leftIcon={<RefreshCw className="size-3.5" />}
        disabled={reason !== null}
        loading={fetch.isPending}
        onClick={sync}
      >
        Sync
      </Button>
    </ReasonTooltip>
  );
}
