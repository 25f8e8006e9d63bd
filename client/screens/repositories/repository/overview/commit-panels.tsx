import type { UseQueryResult } from '@tanstack/react-query';
import { Users } from 'lucide-react';
import type { ReactNode } from 'react';
import { countLabel } from '../../../../core/format';
import { commitSubject, type Commit, type Page } from '@vantor/contract';
import { Avatar, DiffStat, RowsSkeleton, SectionError, RelativeTime } from '../../../../kit';
import { contributorsOf, newestFirst, shortShaOf } from '../commits/commit-rules';
import { SectionPanel } from '../section-panel';

const SHOWN = 8;
const NO_COMMITS = 'No commits have been recorded for this repository yet.';

type CommitsQuery = UseQueryResult<Page<Commit>>;

/** The panel's body by the state of the commits query. */
function CommitsBody({
  commits,
  children,
}: {
  commits: CommitsQuery;
  children: (items: readonly Commit[]) => ReactNode;
}) {
  if (commits.isPending)
    return (
      <div role="status" aria-label="Loading commits">
        <RowsSkeleton rows={4} height={40} />
      </div>
    );
  if (commits.isError) {
    return (
      <SectionError
        compact
        className="m-3"
        title="Could not load commits"
        error={commits.error}
        onRetry={() => void commits.refetch()}
      />
    );
  }
  const items = commits.data.items;
  if (items.length === 0) return <p className="px-3.5 py-3 text-sm text-fg-3">{NO_COMMITS}</p>;
  return children(items);
}

export function ContributorsPanel({ commits }: { commits: CommitsQuery }) {
  const count = commits.data?.items.length ?? 0;
  return (
    <SectionPanel
      title="Contributors"
      description={`Derived from the ${countLabel(count, 'commit')} this repository reports`}
      flush
    >
      <CommitsBody commits={commits}>
        {(items) => (
          <ul className="divide-y divide-line-subtle">
            {contributorsOf(items)
              .slice(0, SHOWN)
              .map((person) => (
                <li key={person.key} className="flex items-center gap-3 px-3.5 py-2">
                  <Avatar name={person.name} src={person.avatarUrl} size={24} />
                  <div className="flex min-w-0 flex-1 flex-col">
                    <span className="truncate text-base text-fg">{person.name}</span>
                    <span className="text-sm text-fg-3">
                      last commit <RelativeTime value={person.lastAuthoredAt} />
                    </span>
                  </div>
                  <div className="flex shrink-0 flex-col items-end text-sm text-fg-3">
                    <span>{countLabel(person.commits, 'commit')}</span>
                    <DiffStat additions={person.additions} deletions={person.deletions} size="sm" />
                  </div>
                </li>
              ))}
          </ul>
        )}
      </CommitsBody>
    </SectionPanel>
  );
}

export function RecentCommitsPanel({ commits }: { commits: CommitsQuery }) {
  const contributors = contributorsOf(commits.data?.items ?? []).length;
  return (
    <SectionPanel
      title="Recent commits"
      flush
      actions={
        <span className="inline-flex items-center gap-1 text-sm text-fg-3">
          <Users aria-hidden className="size-3.5" />
          {countLabel(contributors, 'contributor')}
        </span>
      }
    >
      <CommitsBody commits={commits}>
        {(items) => (
          <ul className="divide-y divide-line-subtle">
            {newestFirst(items)
              .slice(0, SHOWN)
              .map((commit) => (
                <li key={commit.id} className="flex items-center gap-3 px-3.5 py-2">
                  <Avatar name={commit.author_name} src={commit.author_avatar_url} size={20} />
                  <span className="min-w-0 flex-1 truncate text-base text-fg">
                    {commitSubject(commit.message)}
                  </span>
                  <span className="shrink-0 font-mono text-sm text-accent-text">
                    {shortShaOf(commit)}
                  </span>
                  <span className="w-24 shrink-0 text-right text-sm text-fg-3">
                    <RelativeTime value={commit.authored_at} />
                  </span>
                </li>
              ))}
          </ul>
        )}
      </CommitsBody>
    </SectionPanel>
  );
}
