import { FolderGit2, GitBranch, Lock, Plus, Star } from 'lucide-react';
import { formatCount } from '../../../core/format';
import type { Repository } from '../../../core/records';
import {
  Button,
  EmptyState,
  ErrorState,
  Panel,
  Pill,
  RelativeTime,
  RowsSkeleton,
  Tooltip,
} from '../../../kit';
import { RepositoryLink } from '../../shared/repository-link';
import type { ProjectContext } from './use-project-context';

function RepositoryRow({ repository }: { repository: Repository }) {
  return (
    <tr className="border-b border-line-subtle last:border-b-0">
      <td className="px-4 py-2">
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
      </td>
      <td className="px-2 py-2">
        <span className="inline-flex items-center gap-1 font-mono text-sm text-fg-2 [&_svg]:size-3">
          <GitBranch aria-hidden />
          {repository.default_branch}
        </span>
      </td>
      <td className="px-2 py-2 text-right text-sm tabular-nums">
        {formatCount(repository.open_pr_count)}
      </td>
      <td className="px-2 py-2 text-right text-sm tabular-nums">
        <span className="inline-flex items-center gap-1 [&_svg]:size-3">
          <Star aria-hidden />
          {formatCount(repository.stars)}
        </span>
      </td>
      <td className="py-2 pr-4 pl-2 text-right text-sm text-fg-muted">
        <RelativeTime value={repository.updated_at} />
      </td>
    </tr>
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
    <Panel className="overflow-x-auto">
      <table className="w-full min-w-[720px] table-fixed border-collapse text-left">
        <thead>
          <tr className="border-b border-line-subtle text-sm text-fg-3">
            <th scope="col" className="w-[40%] px-4 py-2 font-medium">
              Repository
            </th>
            <th scope="col" className="px-2 py-2 font-medium">
              Default branch
            </th>
            <th scope="col" className="w-24 px-2 py-2 text-right font-medium">
              Open PRs
            </th>
            <th scope="col" className="w-20 px-2 py-2 text-right font-medium">
              Stars
            </th>
            <th scope="col" className="w-32 py-2 pr-4 pl-2 text-right font-medium">
              Updated
            </th>
          </tr>
        </thead>
        <tbody>
          {list.map((repository) => (
            <RepositoryRow key={repository.id} repository={repository} />
          ))}
        </tbody>
      </table>
    </Panel>
  );
}
