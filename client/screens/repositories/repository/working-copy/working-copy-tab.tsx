import { FolderOpen, FolderSearch } from 'lucide-react';
import { useGitStatus } from '../../../../core/git';
import type { Repository } from '@vantor/contract';
import type { LocalRepositoryPath } from '../../../../core/stores';
import {
  Button,
  EmptyState,
  RowsSkeleton,
  SectionError,
  Panel,
  ReasonTooltip,
  Skeleton,
} from '../../../../kit';
import { DesktopRequiredNotice } from './desktop-required-notice';
import { useFolderPicker } from './use-folder-picker';
import { WorkingCopyPanel } from './working-copy-panel';

interface WorkingCopyTabProps {
  repository: Repository;
  localPath: LocalRepositoryPath;
  desktop: boolean;
}

/** The working copy of this repository on this machine, found through its path. */
export function WorkingCopyTab({ repository, localPath, desktop }: WorkingCopyTabProps) {
  const picker = useFolderPicker(repository, localPath);
  const status = useGitStatus(desktop ? localPath.path : null);

  if (!desktop) return <DesktopRequiredNotice cloneUrl={repository.clone_url} />;
  if (!localPath.path) {
    return (
      <Panel>
        <EmptyState
          icon={<FolderSearch />}
          title="No working copy on this machine"
          description={`Point Vantor Tarnhold at an existing clone of ${repository.full_name}, or clone it from the repositories screen.`}
          action={
            <Button
              variant="primary"
              leftIcon={<FolderOpen className="size-3.5" />}
              loading={picker.picking}
              onClick={picker.pick}
            >
              Choose folder…
            </Button>
          }
        />
      </Panel>
    );
  }
  if (status.isPending) {
    return (
      <Panel className="overflow-hidden">
        <Skeleton className="h-11! rounded-none!" />
        <div role="status" aria-label="Reading the working copy">
          <RowsSkeleton rows={10} height={30} />
        </div>
      </Panel>
    );
  }
  if (status.isError) {
    return (
      <div className="flex flex-col gap-3">
        <SectionError
          compact
          title="Could not read this working copy"
          error={status.error}
          onRetry={() => void status.refetch()}
        />
        <div className="flex items-center gap-2">
          <Button loading={picker.picking} onClick={picker.pick}>
            Choose another folder…
          </Button>
          <ReasonTooltip
            reason={
              localPath.overridden
                ? null
                : 'This path comes from the server record and cannot be unlinked here'
            }
          >
            <Button variant="ghost" disabled={!localPath.overridden} onClick={picker.unlink}>
              Unlink
            </Button>
          </ReasonTooltip>
          <span className="truncate font-mono text-sm text-fg-3">{localPath.path}</span>
        </div>
      </div>
    );
  }
  return (
    <WorkingCopyPanel
      path={localPath.path}
      status={status.data}
      refreshing={status.isRefetching}
      onRefresh={() => void status.refetch()}
    />
  );
}
