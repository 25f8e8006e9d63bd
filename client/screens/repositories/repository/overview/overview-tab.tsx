import type { UseQueryResult } from '@tanstack/react-query';
import { GitBranch, GitCommitHorizontal, GitPullRequest, Server } from 'lucide-react';
import { Link } from 'react-router';
import { formatCount } from '../../../../core/format';
import { INFERRED_LANGUAGE_NOTE, inferLanguage } from '../../../../core/records';
import {
  type Branch,
  type Commit,
  type Environment,
  type Page,
  type PullRequest,
  type Repository,
} from '@vantor/contract';
import { routes } from '../../../../core/routes';
import { CopyButton, cx, focusRing, RelativeTime, Tooltip } from '../../../../kit';
import { FactList } from '../fact-list';
import { isOpenPullRequest } from '../pull-requests/pull-request-states';
import { SectionPanel } from '../section-panel';
import { ContributorsPanel, RecentCommitsPanel } from './commit-panels';
import { StatTile } from './stat-tile';

interface OverviewTabProps {
  repository: Repository;
  branches: readonly Branch[] | undefined;
  commits: UseQueryResult<Page<Commit>>;
  pullRequests: readonly PullRequest[] | undefined;
  environments: readonly Environment[] | undefined;
  localPath: string | null;
}

export function OverviewTab({
  repository,
  branches,
  commits,
  pullRequests,
  environments,
  localPath,
}: OverviewTabProps) {
  const open = (pullRequests ?? []).filter(isOpenPullRequest);
  return (
    <div className="flex flex-col gap-4">
      <div className="flex flex-wrap gap-3">
        <StatTile
          icon={<GitBranch />}
          value={branches?.length ?? 0}
          label="Branches"
          hint="Branches known to the API"
        />
        <StatTile
          icon={<GitPullRequest />}
          value={open.length}
          label="Open pull requests"
          hint="Pull requests in the open or draft state"
        />
        <StatTile
          icon={<GitCommitHorizontal />}
          value={commits.data?.items.length ?? 0}
          label="Commits"
          hint="Commits returned for this repository"
        />
        <StatTile
          icon={<Server />}
          value={environments?.length ?? 0}
          label="Environments"
          hint="Environments in the owning project"
        />
      </div>
      <div className="grid gap-4 xl:grid-cols-2">
        <SummaryPanel repository={repository} localPath={localPath} />
        <ContributorsPanel commits={commits} />
        <RecentCommitsPanel commits={commits} />
        {open.length > 0 && <OpenPullRequestsPanel pullRequests={open.slice(0, 5)} />}
      </div>
    </div>
  );
}

function SummaryPanel({
  repository,
  localPath,
}: {
  repository: Repository;
  localPath: string | null;
}) {
  return (
    <SectionPanel title="Summary">
      <p className="mb-2 text-base text-fg-2">
        {repository.description || 'This repository has no description yet.'}
      </p>
      <FactList
        items={[
          { label: 'Full name', value: repository.full_name, mono: true },
          { label: 'Default branch', value: repository.default_branch, mono: true },
          { label: 'Visibility', value: repository.private ? 'Private' : 'Public' },
          { label: 'Provider', value: repository.provider },
          { label: 'Language', value: <LanguageValue repository={repository} /> },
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
          {
            label: 'Working copy',
            mono: Boolean(localPath),
            value: localPath ?? 'Not cloned on this machine',
          },
          { label: 'Stars', value: formatCount(repository.stars) },
          { label: 'Created', value: <RelativeTime value={repository.created_at} /> },
          { label: 'Updated', value: <RelativeTime value={repository.updated_at} /> },
        ]}
      />
    </SectionPanel>
  );
}

function LanguageValue({ repository }: { repository: Repository }) {
  const language = inferLanguage(repository);
  if (!language) return 'Not detected';
  return (
    <Tooltip content={`${language.name} · ${INFERRED_LANGUAGE_NOTE}`}>
      <span className="inline-flex items-center gap-1.5">
        <span
          aria-hidden
          className="size-1.5 rounded-full"
          style={{ backgroundColor: language.color }}
        />
        {language.name}
      </span>
    </Tooltip>
  );
}

function OpenPullRequestsPanel({ pullRequests }: { pullRequests: readonly PullRequest[] }) {
  return (
    <SectionPanel title="Open pull requests" flush>
      <ul className="divide-y divide-line-subtle">
        {pullRequests.map((pullRequest) => (
          <li key={pullRequest.id}>
            <Link
              to={routes.pullRequest(pullRequest.id)}
              className={cx(
                'flex min-w-0 items-center gap-2 px-3.5 py-2 hover:bg-surface-2/60',
                focusRing,
              )}
            >
              <span className="shrink-0 text-fg-3 tabular-nums">#{pullRequest.number}</span>
              <span className="min-w-0 flex-1 truncate text-fg">{pullRequest.title}</span>
              <span className="max-w-[45%] shrink-0 truncate font-mono text-sm text-fg-3">
                {pullRequest.source_branch} → {pullRequest.target_branch}
              </span>
            </Link>
          </li>
        ))}
      </ul>
    </SectionPanel>
  );
}
