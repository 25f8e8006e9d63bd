import { GitBranch, GitPullRequest, Plus, TriangleAlert } from 'lucide-react';
import { useEffect, useRef, useState, type ReactNode, type RefObject } from 'react';
import { ApiError } from '../../../core/api';
import { formatCount } from '../../../core/format';
import { Button, EmptyState, VirtualList, type VirtualListHandle } from '../../../kit';
import type { PullRequestRowActions } from '../../shared/pull-requests/pull-request-row/row-menu';
import { PullRequestRow } from '../../shared/pull-requests/pull-request-row/pull-request-row';
import { PullRequestRowSkeleton } from '../../shared/pull-requests/pull-request-row/row-skeleton';
import { emptyListText } from './list-empty-text';
import type { PullRequestFilters } from './pull-request-filters';
import { rowHeight, stickyHeaderIndex, type DisplayRow } from './pull-request-list-model';

const SKELETON_ROWS = 12;

function GroupHeader({ row }: { row: Extract<DisplayRow, { kind: 'header' }> }) {
  return (
    <div className="flex h-8 items-center gap-2 border-b border-line-subtle bg-surface px-4 text-sm font-medium text-fg-2">
      <GitBranch aria-hidden className="size-3.5 text-fg-3" />
      <span className="truncate">{row.repositoryName}</span>
      <span className="rounded-full bg-surface-2 px-1.5 text-2xs leading-4 text-fg-3 tabular-nums">
        {formatCount(row.count)}
      </span>
    </div>
  );
}

/** Follows the scroll position, so that the current repository's header stays pinned. */
function useScrollTop(list: RefObject<VirtualListHandle | null>, active: boolean): number {
  const [scrollTop, setScrollTop] = useState(0);
  useEffect(() => {
    const element = list.current?.scrollElement;
    if (!active || !element) return;
    const update = () => setScrollTop(element.scrollTop);
    update();
    element.addEventListener('scroll', update, { passive: true });
    return () => element.removeEventListener('scroll', update);
  }, [list, active]);
  return scrollTop;
}

export interface PullRequestListProps {
  rows: readonly DisplayRow[] | null;
  error: unknown;
  fetching: boolean;
  filters: PullRequestFilters;
  actions: PullRequestRowActions;
  onRetry: () => void;
  onResetFilters: () => void;
  onCreate: () => void;
}

export function PullRequestList({
  rows,
  error,
  fetching,
  filters,
  actions,
  onRetry,
  onResetFilters,
  onCreate,
}: PullRequestListProps) {
  const list = useRef<VirtualListHandle>(null);
  const grouped = rows !== null && filters.groupByRepository;
  const scrollTop = useScrollTop(list, grouped);
  const pinned = grouped ? stickyHeaderIndex(rows, scrollTop) : null;
  const pinnedRow = pinned === null ? undefined : rows?.[pinned];

  let content: ReactNode;
  if (rows === null && error !== null) {
    content = <ListFailure error={error} onRetry={onRetry} />;
  } else if (rows === null) {
    content = (
      <div role="status" aria-busy="true">
        <span className="sr-only">Loading pull requests…</span>
        {Array.from({ length: SKELETON_ROWS }, (_, index) => (
          <PullRequestRowSkeleton key={index} index={index} />
        ))}
      </div>
    );
  } else {
    content = (
      <VirtualList
        ref={list}
        items={rows}
        estimateSize={(index) => (rows[index] ? rowHeight(rows[index]) : 0)}
        getItemKey={(row) => row.key}
        overscan={8}
        label="Pull request rows"
        className="h-full"
        empty={<ListEmptyState filters={filters} onReset={onResetFilters} onCreate={onCreate} />}
        renderItem={(row) =>
          row.kind === 'header' ? (
            <GroupHeader row={row} />
          ) : (
            <PullRequestRow
              pullRequest={row.pullRequest}
              repositoryName={row.repositoryName}
              actions={actions}
            />
          )
        }
      />
    );
  }

  return (
    <section
      aria-label="Pull requests"
      aria-busy={fetching}
      className="relative min-h-0 flex-1 overflow-hidden"
    >
      {content}
      {pinnedRow?.kind === 'header' && (
        <div aria-hidden className="absolute inset-x-0 top-0 z-10">
          <GroupHeader row={pinnedRow} />
        </div>
      )}
    </section>
  );
}

function ListEmptyState({
  filters,
  onReset,
  onCreate,
}: {
  filters: PullRequestFilters;
  onReset: () => void;
  onCreate: () => void;
}) {
  const { title, description, offerClear } = emptyListText(filters);
  return (
    <EmptyState
      icon={<GitPullRequest />}
      title={title}
      description={description}
      action={
        <div className="flex gap-2">
          {offerClear && <Button onClick={onReset}>Clear filters</Button>}
          <Button variant="primary" leftIcon={<Plus className="size-3.5" />} onClick={onCreate}>
            New pull request
          </Button>
        </div>
      }
    />
  );
}

function ListFailure({ error, onRetry }: { error: unknown; onRetry: () => void }) {
  const api = error instanceof ApiError ? error : null;
  return (
    <EmptyState
      role="alert"
      icon={<TriangleAlert />}
      iconClassName="bg-danger-subtle text-danger"
      title="Could not load pull requests"
      description={
        <>
          <p>{api ? api.message : 'The pull-request list could not be loaded.'}</p>
          {api?.requestId && (
            <p className="mt-1 font-mono text-xs text-fg-muted">request {api.requestId}</p>
          )}
        </>
      }
      action={<Button onClick={onRetry}>Try again</Button>}
    />
  );
}
