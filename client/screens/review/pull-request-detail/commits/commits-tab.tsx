import { GitCommitHorizontal } from 'lucide-react';
import { useMemo, useState } from 'react';
import { countLabel } from '../../../../core/format';
import type { Commit, PullRequest } from '@vantor/contract';
import { EmptyState, LoadingState, SectionCard, VirtualList } from '../../../../kit';
import { timeOf } from '../../../shared/pull-requests/pull-request-parts';
import { useCommits } from '../api/get-pull-request-parts';
import { SectionFailure } from '../section-failure';
import { CommitRow } from './commit-row';

/** Above this many commits the list scrolls inside the panel and renders only what is in view. */
const VIRTUAL_ABOVE = 50;

export function newestCommitsFirst(commits: readonly Commit[]): Commit[] {
  return [...commits].sort((a, b) => timeOf(b.authored_at) - timeOf(a.authored_at) || 0);
}

/** The commits of the pull request's branch, newest first. */
export function CommitsTab({ pullRequest }: { pullRequest: PullRequest }) {
  const commits = useCommits(pullRequest.id);
  const ordered = useMemo(
    () => (commits.data === undefined ? undefined : newestCommitsFirst(commits.data)),
    [commits.data],
  );
  // Which messages are open; kept as long as the tab is shown.
  const [expanded, setExpanded] = useState<ReadonlySet<string>>(() => new Set());
  const toggle = (id: string) =>
    setExpanded((current) => {
      const next = new Set(current);
      if (!next.delete(id)) next.add(id);
      return next;
    });
  const row = (commit: Commit) => (
    <CommitRow commit={commit} expanded={expanded.has(commit.id)} onToggle={toggle} />
  );

  let body;
  if (ordered === undefined && commits.error) {
    body = (
      <div className="p-3.5">
        <SectionFailure
          title="Commits could not be loaded"
          error={commits.error}
          onRetry={() => void commits.refetch()}
        />
      </div>
    );
  } else if (ordered === undefined) {
    body = <LoadingState variant="rows" count={3} rowHeight={56} label="Loading commits…" />;
  } else if (ordered.length === 0) {
    body = (
      <EmptyState
        icon={<GitCommitHorizontal />}
        title="No commits yet"
        description={`Nothing has been pushed to ${pullRequest.source_branch} since this pull request was opened.`}
      />
    );
  } else if (ordered.length > VIRTUAL_ABOVE) {
    body = (
      <VirtualList
        items={ordered}
        estimateSize={56}
        overscan={10}
        measure
        getItemKey={(commit) => commit.id}
        label="Commits"
        className="h-[560px] [&_[role=listitem]]:border-b [&_[role=listitem]]:border-line-subtle"
        renderItem={row}
      />
    );
  } else {
    body = (
      <ul aria-label="Commits" className="flex flex-col divide-y divide-line-subtle">
        {ordered.map((commit) => (
          <li key={commit.id}>{row(commit)}</li>
        ))}
      </ul>
    );
  }

  return (
    <div className="flex max-w-[900px] flex-col gap-4">
      <SectionCard
        flush
        title={ordered === undefined ? 'Commits' : countLabel(ordered.length, 'commit')}
        actions={
          <span className="truncate font-mono text-sm text-fg-3">
            {pullRequest.source_branch} → {pullRequest.target_branch}
          </span>
        }
      >
        {body}
      </SectionCard>
    </div>
  );
}
