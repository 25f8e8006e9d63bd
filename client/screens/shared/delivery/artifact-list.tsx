import { Box, Check, Copy, Download, FileJson, FileText } from 'lucide-react';
import { formatBytes } from '../../../core/format';
import { useCopyToClipboard } from '../../../core/hooks';
import { useToast } from '../../../core/toast';
import { cx } from '../../../kit';
import { JSON_MIME, type DeploymentArtifact } from './artifacts';
import { DisabledReasonIconButton } from './disabled-reason-button';
import { saveTextFile } from './save-text-file';

function ArtifactIcon({ artifact }: { artifact: DeploymentArtifact }) {
  if (artifact.content === null) return <Box aria-hidden className="size-4 text-purple" />;
  if (artifact.mime === JSON_MIME) return <FileJson aria-hidden className="size-4 text-info" />;
  return <FileText aria-hidden className="size-4 text-fg-3" />;
}

function DownloadAction({ artifact, content }: { artifact: DeploymentArtifact; content: string }) {
  const { toast } = useToast();
  return (
    <DisabledReasonIconButton
      size="sm"
      label={`Download ${artifact.name}`}
      icon={<Download />}
      disabledReason={artifact.sizeBytes === 0 ? 'This artifact is empty.' : null}
      onClick={() => {
        if (saveTextFile(artifact.name, content, artifact.mime)) {
          toast({ title: 'Artifact saved', description: artifact.name, tone: 'success' });
        } else {
          toast({
            title: 'Download not available',
            description: 'This environment cannot write files.',
            tone: 'danger',
          });
        }
      }}
    />
  );
}

function CopyAction({ artifact }: { artifact: DeploymentArtifact }) {
  const { copied, copy } = useCopyToClipboard();
  const label = copied ? 'Copied' : (artifact.copyLabel ?? 'Copy reference');
  return (
    <DisabledReasonIconButton
      size="sm"
      label={label}
      icon={copied ? <Check /> : <Copy />}
      disabledReason={artifact.copyValue ? null : 'This artifact has no reference to copy.'}
      onClick={() => {
        if (artifact.copyValue) void copy(artifact.copyValue);
      }}
    />
  );
}

/** Files to save and references to copy, one row each. */
export function ArtifactList({ artifacts }: { artifacts: readonly DeploymentArtifact[] }) {
  return (
    <ul aria-label="Artifacts" className="divide-y divide-line-subtle">
      {artifacts.map((artifact) => {
        const reference = artifact.content === null;
        return (
          <li key={artifact.id} className="flex items-center gap-3 px-3.5 py-2">
            <ArtifactIcon artifact={artifact} />
            <div className="min-w-0 flex-1">
              <p className={cx('truncate text-fg', reference ? 'font-mono text-xs' : 'text-sm')}>
                {artifact.name}
              </p>
              <p className="truncate text-xs text-fg-3">
                {artifact.kind} · {artifact.description}
              </p>
            </div>
            <span className="shrink-0 text-xs text-fg-3 tabular-nums">
              {formatBytes(artifact.sizeBytes)}
            </span>
            {artifact.content === null ? (
              <CopyAction artifact={artifact} />
            ) : (
              <DownloadAction artifact={artifact} content={artifact.content} />
            )}
          </li>
        );
      })}
    </ul>
  );
}
