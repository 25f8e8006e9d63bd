import { RefreshCw } from 'lucide-react';
import type { Repository } from '@vantor/contract';
import { Button, ReasonTooltip } from '../../../../kit';
import { useRepositorySync } from '../../repository-list/use-repository-sync';
import { syncDisabledReason } from '../repository-rules';

/** Fetches the working copy from origin, as the repository list does. */
export function SyncButton({
  repository,
  localPath,
  desktop,
}: {
  repository: Repository;
  localPath: string | null;
  desktop: boolean;
}) {
  const { syncingId, sync } = useRepositorySync();
  const reason = syncDisabledReason(desktop, localPath);
  return (
    <ReasonTooltip reason={reason}>
      <Button
        leftIcon={<RefreshCw className="size-3.5" />}
        disabled={reason !== null}
        loading={syncingId === repository.id}
        onClick={() => localPath && sync(repository, localPath)}
      >
        Sync
      </Button>
    </ReasonTooltip>
  );
}
