import { TriangleAlert } from 'lucide-react';
import { countLabel, formatCount } from '../../../core/format';
import { ErrorState, Skeleton } from '../../../kit';
import type { Comparison } from './pull-request-draft';

export type ComparisonView =
  | { readonly kind: 'failed'; readonly error: unknown; readonly retry: () => void }
  | { readonly kind: 'loading' }
  | { readonly kind: 'none' }
  | {
      readonly kind: 'ready';
      readonly source: string;
      readonly target: string;
      readonly comparison: Comparison;
    };

/** What the source branch would bring into the target, before anything is sent. */
export function ComparisonBox({ view }: { view: ComparisonView }) {
  switch (view.kind) {
    case 'failed':
      return (
        <ErrorState
          compact
          title="Could not compare these branches."
          error={view.error}
          onRetry={view.retry}
        />
      );
    case 'loading':
      return (
        <div role="status" className="flex flex-col gap-2 rounded-md border border-line-subtle p-3">
          <span className="sr-only">Comparing the branches…</span>
          <Skeleton className="w-1/2!" />
          <Skeleton className="w-1/3!" />
        </div>
      );
    case 'none':
      return (
        <p className="rounded-md border border-dashed border-line px-3 py-3 text-sm text-fg-3">
          Pick a source and a target branch to see what would be merged.
        </p>
      );
    case 'ready': {
      const { source, target, comparison } = view;
      const branches = (
        <span className="font-mono text-sm text-fg-2">
          {source} → {target}
        </span>
      );
      if (comparison.commits === 0) {
        return (
          <div className="flex flex-col gap-1 rounded-md border border-warning/40 bg-warning-subtle px-3 py-2.5">
            {branches}
            <p className="flex items-center gap-1.5 text-sm text-warning">
              <TriangleAlert aria-hidden className="size-3.5" />
              Nothing to merge — no commits between them.
            </p>
          </div>
        );
      }
      return (
        <div className="flex flex-col gap-1 rounded-md border border-line-subtle bg-surface-2/50 px-3 py-2.5">
          {branches}
          <p className="flex flex-wrap items-center gap-x-3 text-sm text-fg-2">
            <span>
              {countLabel(comparison.commits, 'commit')},{' '}
              {countLabel(comparison.filesChanged, 'file')} changed
            </span>
            <span className="font-mono text-success">+{formatCount(comparison.additions)}</span>
            <span className="font-mono text-danger">−{formatCount(comparison.deletions)}</span>
          </p>
        </div>
      );
    }
  }
}
