import { ExternalLink, FolderOpen, TriangleAlert } from 'lucide-react';
import { openExternal } from '../../../../core/bridge';
import type { Repository } from '@vantor/contract';
import type { LocalRepositoryPath } from '../../../../core/stores';
import { Button, CopyButton, ReasonTooltip } from '../../../../kit';
import { FactList } from '../fact-list';
import { settingsBrowseAddress } from '../repository-rules';
import { SectionPanel } from '../section-panel';
import { useFolderPicker } from '../working-copy/use-folder-picker';

function pathNote(localPath: LocalRepositoryPath): string {
  if (localPath.overridden) {
    return 'This path was chosen on this device and overrides the path the server records.';
  }
  if (localPath.path) return 'This path comes from the server record for the repository.';
  return 'Clone the repository, or point Vantor Tarnhold at an existing clone.';
}

function WorkingCopyPanel({
  repository,
  localPath,
  desktop,
}: {
  repository: Repository;
  localPath: LocalRepositoryPath;
  desktop: boolean;
}) {
  const picker = useFolderPicker(repository, localPath);
  return (
    <SectionPanel
      title="Working copy on this device"
      description="Where Vantor Tarnhold looks for this repository on the machine you are using."
    >
      <div className="flex flex-col gap-3">
        {localPath.path ? (
          <p className="rounded-md border border-line bg-surface-2 p-2.5 font-mono text-sm break-all text-fg">
            {localPath.path}
          </p>
        ) : (
          <p className="text-sm text-fg-3">Not cloned on this machine.</p>
        )}
        <p className="text-sm text-fg-3">{pathNote(localPath)}</p>
        <div className="flex gap-2">
          <ReasonTooltip
            reason={desktop ? null : 'The folder picker is only available in the desktop app'}
          >
            <Button
              leftIcon={<FolderOpen className="size-3.5" />}
              disabled={!desktop}
              loading={picker.picking}
              onClick={picker.pick}
            >
              {localPath.path ? 'Change folder…' : 'Choose folder…'}
            </Button>
          </ReasonTooltip>
          <ReasonTooltip
            reason={
              localPath.overridden
                ? null
                : 'There is no device override to remove for this repository'
            }
          >
            <Button variant="ghost" disabled={!localPath.overridden} onClick={picker.unlink}>
              Unlink
            </Button>
          </ReasonTooltip>
        </div>
      </div>
    </SectionPanel>
  );
}

export function SettingsTab({
  repository,
  localPath,
  desktop,
}: {
  repository: Repository;
  localPath: LocalRepositoryPath;
  desktop: boolean;
}) {
  const browseAddress = settingsBrowseAddress(repository.clone_url);
  return (
    <div className="flex max-w-3xl flex-col gap-4">
      <WorkingCopyPanel repository={repository} localPath={localPath} desktop={desktop} />
      <SectionPanel
        title="Repository"
        description="Managed by the provider that hosts this repository."
        actions={
          <ReasonTooltip reason={browseAddress ? null : 'This clone URL has no browsable page'}>
            <Button
              size="sm"
              leftIcon={<ExternalLink className="size-3.5" />}
              disabled={!browseAddress}
              onClick={() => browseAddress && void openExternal(browseAddress)}
            >
              Open on {repository.provider}
            </Button>
          </ReasonTooltip>
        }
      >
        <FactList
          items={[
            { label: 'Name', value: repository.name },
            { label: 'Full name', value: repository.full_name },
            { label: 'Default branch', value: repository.default_branch, mono: true },
            { label: 'Visibility', value: repository.private ? 'Private' : 'Public' },
            { label: 'Provider', value: repository.provider },
            {
              label: 'Clone URL',
              mono: true,
              value: (
                <>
                  <span className="truncate">{repository.clone_url}</span>
                  <CopyButton value={repository.clone_url} label="Copy clone URL" size="xs" />
                </>
              ),
            },
            { label: 'Repository id', value: repository.id, mono: true },
          ]}
        />
      </SectionPanel>
      <SectionPanel title="Deleting this repository">
        <p className="flex gap-2 text-sm text-fg-2">
          <TriangleAlert aria-hidden className="mt-0.5 size-4 shrink-0 text-warning" />
          Vantor Tarnhold never deletes a repository. Removing {repository.full_name} is done with
          the provider that hosts it; unlinking the working copy above only affects this device.
        </p>
      </SectionPanel>
    </div>
  );
}
