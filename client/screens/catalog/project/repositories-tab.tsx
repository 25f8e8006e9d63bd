import { FolderGit2, GitBranch, Lock, Plus, Star } from 'lucide-react';
import { formatCount } from '../../../core/format';
import type { Repository } from '@vantor/contract';
import {
  Button,
  DataCell,
  DataRow,
  DataTable,
  EmptyState,
  ErrorState,
  Panel,
  Pill,
  RelativeTime,
  RowsSkeleton,
  Tooltip,
  type DataColumn,
} from '../../../kit';
import { RepositoryLink } from '../../shared/repository-link';
import type { ProjectContext } from './use-project-context';

const COLUMNS: readonly DataColumn[] = [
  { label: 'Repository', width: 'w-[40%]' },
  { label: 'Default branch' },
  { label: 'Open PRs', width: 'w-24', align: 'end' },
  { label: 'Stars', width: 'w-20', align: 'end' },
  { label: 'Updated', width: 'w-32', align: 'end' },
];

function RepositoryRow({ repository }: { repository: Repository }) {
  return (
    <DataRow>
      <DataCell>
        <div className="flex min-w-0 items-center gap-1.5">
          <RepositoryLink repository={repository} />
          {repository.private && (
            <Tooltip content="Private repository">
              <span className="inline-flex text-fg-3 [&_svg]:size-3">
                <Lock aria-hidden />
                <span className="sr-only">Private</span>
              </span>
            </Tooltip>
          )}
          <Pill size="xs" tone="neutral">
            {repository.provider}
          </Pill>
        </div>
        <p className="truncate text-sm text-fg-muted">
          {repository.description ?? repository.full_name}
        </p>
      </DataCell>
      <DataCell>
        <span className="inline-flex items-center gap-1 font-mono text-sm text-fg-2 [&_svg]:size-3">
          <GitBranch aria-hidden />
          {repository.default_branch}
        </span>
      </DataCell>
      <DataCell align="end" className="text-sm tabular-nums">
        {formatCount(repository.open_pr_count)}
      </DataCell>
      <DataCell align="end" className="text-sm tabular-nums">
        <span className="inline-flex items-center gap-1 [&_svg]:size-3">
          <Star aria-hidden />
          {formatCount(repository.stars)}
        </span>
      </DataCell>
      <DataCell align="end" className="text-sm text-fg-muted">
        <RelativeTime value={repository.updated_at} />
      </DataCell>
    </DataRow>
  );
}

export function RepositoriesTab({
  context,
  onNewRepository,
}: {
  context: ProjectContext;
  onNewRepository: () => void;
}) {
  const { repositories } = context;
  if (repositories.isPending) {
    return (
      <Panel role="status" aria-label="Loading repositories" className="p-3">
        <RowsSkeleton rows={5} height={40} />
      </Panel>
    );
  }
  if (repositories.isError) {
    return (
      <ErrorState
        title="Repositories could not be loaded"
        error={repositories.error}
        onRetry={() => void repositories.refetch()}
      />
    );
  }
  const list = repositories.data ?? [];
  if (list.length === 0) {
    return (
      <Panel>
        <EmptyState
          icon={<FolderGit2 />}
          title="No repositories in this project"
          description="Connect a repository so its branches, pull requests and deployments show up here."
          action={
            <Button
              variant="primary"
              leftIcon={<Plus className="size-3.5" />}
              onClick={onNewRepository}
            >
              New repository
            </Button>
          }
        />
      </Panel>
    );
  }
  return (
    <Panel>
      <DataTable caption="Repositories" columns={COLUMNS} minWidth={720} fixed>
        {list.map((repository) => (
          <RepositoryRow key={repository.id} repository={repository} />
        ))}
      </DataTable>
    </Panel>
  );
}
