import type { ReactNode } from 'react';
import { useGitFileDiff, type FileDiffOptions } from '../../../../core/git';
import { EmptyState, RowsSkeleton, SectionError } from '../../../../kit';
import { LocalDiffView } from './local-diff-view';

/** One file's diff from the working copy, with its loading and failure forms. */
export function FileDiffArea({
  path,
  file,
  options,
  bar,
}: {
  path: string;
  file: string;
  options: FileDiffOptions;
  /** Drawn above the diff. */
  bar?: ReactNode;
}) {
  const diff = useGitFileDiff(path, file, options);
  return (
    <div className="flex min-h-0 min-w-0 flex-1 flex-col">
      {bar}
      {diff.isPending ? (
        <div role="status" aria-label="Loading the diff">
          <RowsSkeleton rows={14} height={20} />
        </div>
      ) : diff.isError ? (
        <div className="p-3">
          <SectionError
            compact
            title="Could not load this diff"
            error={diff.error}
            onRetry={() => void diff.refetch()}
          />
        </div>
      ) : (
        <LocalDiffView key={file} diff={diff.data} />
      )}
    </div>
  );
}

/** What the diff area says before a file is chosen. */
export function NoFileSelected({ description }: { description: string }) {
  return (
    <div className="flex min-h-0 flex-1 items-center justify-center">
      <EmptyState title="No file selected" description={description} />
    </div>
  );
}
