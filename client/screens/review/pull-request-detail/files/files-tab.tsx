import { FileCode, FileX } from 'lucide-react';
import { useMemo, useState } from 'react';
import type { PullRequest, ReviewThread } from '@vantor/contract';
import { EmptyState, ErrorState } from '../../../../kit';
import { useThreads } from '../api/get-pull-request-parts';
import { DeploymentStrip } from '../deployment-strip/deployment-strip';
import { useChangedFiles } from './api/get-changed-files';
import { ChangedFilesPanel } from './changed-files-panel';
import { DiffFrame, DiffSkeleton } from './diff-states';
import { FileDiffViewer } from './file-diff-viewer';
import { FilesPanelSkeleton } from './files-panel-skeleton';
import { FilesSplit } from './files-split';
import { useViewedFiles } from './use-viewed-files';

const NO_THREADS: readonly ReviewThread[] = [];

function unresolvedByPath(threads: readonly ReviewThread[]): Map<string, number> {
  const counts = new Map<string, number>();
  for (const thread of threads) {
    if (!thread.resolved) counts.set(thread.path, (counts.get(thread.path) ?? 0) + 1);
  }
  return counts;
}

export interface FilesTabProps {
  pullRequest: PullRequest;
  onViewDeployments: () => void;
}

/** The changed files beside the diff of the one selected, above the pull request's deployments. */
export function FilesTab({ pullRequest, onViewDeployments }: FilesTabProps) {
  const filesQuery = useChangedFiles(pullRequest.id);
  const threads = useThreads(pullRequest.id);
  const files = filesQuery.data;
  const { viewed, setViewed } = useViewedFiles(pullRequest.id, files);
  const [pickedId, setPickedId] = useState<string | null>(null);
  // A file that left the list gives way to the first one.
  const selected = files?.find((file) => file.id === pickedId) ?? files?.[0] ?? null;
  const unresolved = useMemo(() => unresolvedByPath(threads.data ?? NO_THREADS), [threads.data]);

  const upper = () => {
    if (!files) {
      if (filesQuery.isError) {
        return (
          <ErrorState
            className="flex-1"
            title="The changed files could not be loaded"
            error={filesQuery.error}
            onRetry={() => void filesQuery.refetch()}
          />
        );
      }
      return (
        <div className="flex min-w-0 flex-1 gap-2" role="status" aria-label="Loading changed files">
          <FilesPanelSkeleton />
          <DiffSkeleton />
        </div>
      );
    }
    if (files.length === 0) {
      return (
        <EmptyState
          className="flex-1"
          icon={<FileX />}
          title="No files changed"
          description="This pull request does not touch any file yet. Push a commit to the source branch and it will show up here."
        />
      );
    }
    return (
      <div className="flex min-w-0 flex-1 gap-2">
        <ChangedFilesPanel
          files={files}
          selectedId={selected?.id ?? null}
          onSelect={(file) => setPickedId(file.id)}
          viewed={viewed}
          onToggleViewed={(file) => setViewed(file.id, !viewed.has(file.id))}
          unresolved={unresolved}
        />
        {selected ? (
          <FileDiffViewer
            key={selected.id}
            pullRequestId={pullRequest.id}
            file={selected}
            viewed={viewed.has(selected.id)}
            onViewedChange={(value) => setViewed(selected.id, value)}
          />
        ) : (
          <DiffFrame>
            <EmptyState
              className="flex-1"
              icon={<FileCode />}
              title="Select a file"
              description="Pick a file on the left to read its diff."
            />
          </DiffFrame>
        )}
      </div>
    );
  };

  return (
    <FilesSplit
      upper={upper()}
      strip={(collapsed) => (
        <DeploymentStrip
          pullRequest={pullRequest}
          collapsed={collapsed}
          onViewDeployments={onViewDeployments}
        />
      )}
    />
  );
}
