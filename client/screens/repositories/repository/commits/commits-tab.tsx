import type { UseQueryResult } from '@tanstack/react-query';
import { GitCommitHorizontal, SearchX } from 'lucide-react';
import { useMemo, useState } from 'react';
import { countLabel } from '../../../../core/format';
import { useDebouncedValue } from '../../../../core/hooks';
import type { Commit, Page } from '@vantor/contract';
import {
  EmptyState,
  RowsSkeleton,
  SectionError,
  Panel,
  SearchInput,
  VirtualList,
} from '../../../../kit';
import { CommitRow, COMMIT_ROW_HEIGHT } from './commit-row';
import { CommitDetail } from './commit-detail';
import { matchCommits, newestFirst } from './commit-rules';

export function CommitsTab({
  commits,
  currentBranch,
}: {
  commits: UseQueryResult<Page<Commit>>;
  currentBranch: string;
}) {
  const [search, setSearch] = useState('');
  const settled = useDebouncedValue(search, 200);
  const [expandedId, setExpandedId] = useState<string | null>(null);
  const ordered = useMemo(() => newestFirst(commits.data?.items ?? []), [commits.data]);
  const shown = useMemo(() => matchCommits(ordered, settled), [ordered, settled]);
  const expanded = shown.find((commit) => commit.id === expandedId);
  const toggle = (id: string) => setExpandedId((current) => (current === id ? null : id));

  return (
    <div className="flex h-full min-h-0 flex-col gap-3">
      <div className="flex flex-wrap items-center gap-3">
        <SearchInput
          aria-label="Search commits"
          placeholder="Search commits…"
          className="w-[300px]"
          value={search}
          onValueChange={setSearch}
        />
        <span className="text-sm text-fg-3">
          {countLabel(shown.length, 'commit')} on{' '}
          <span className="font-mono text-fg-2">{currentBranch}</span>
        </span>
      </div>
      {expanded && <CommitDetail commit={expanded} />}
      <Panel className="flex h-[max(320px,calc(100vh-320px))] flex-col overflow-hidden">
        {commits.isPending ? (
          <div role="status" aria-label="Loading commits">
            <RowsSkeleton rows={10} height={44} />
          </div>
        ) : commits.isError ? (
          <SectionError
            className="m-3"
            title="Could not load commits"
            error={commits.error}
            onRetry={() => void commits.refetch()}
          />
        ) : ordered.length === 0 ? (
          <EmptyState
            icon={<GitCommitHorizontal />}
            title="No commits yet"
            description="Nothing has been pushed to this repository yet."
          />
        ) : shown.length === 0 ? (
          <EmptyState
            icon={<SearchX />}
            title="No commit matches"
            description={`Nothing in this history mentions “${settled.trim()}”.`}
          />
        ) : (
          <VirtualList
            className="min-h-0 flex-1"
            label="Commits"
            items={shown}
            estimateSize={COMMIT_ROW_HEIGHT}
            getItemKey={(commit) => commit.id}
            renderItem={(commit) => (
              <CommitRow commit={commit} expanded={commit.id === expandedId} onToggle={toggle} />
            )}
          />
        )}
      </Panel>
    </div>
  );
}
