import { Plus } from 'lucide-react';
import { useState } from 'react';
import { Link } from 'react-router';
import { useRepositories } from '../../core/query';
import { routes } from '../../core/routes';
import { isWorkspaceReady, useWorkspaceStore } from '../../core/workspace';
import { NewRepositoryDialog } from '../../screens/shared/new-repository/new-repository-dialog';
import { ErrorState, IconButton, SkeletonText } from '../../kit';
import { RepositoryTreeItem } from './repository-tree-item';

function TreeBody() {
  const ready = useWorkspaceStore(isWorkspaceReady);
  const projectId = useWorkspaceStore((state) => state.projectId);
  const query = useRepositories(projectId);

  if (ready && !projectId) {
    return (
      <p className="px-2 text-sm text-fg-3">
        No project yet.{' '}
        <Link to={routes.projects()} className="text-fg-link hover:underline">
          Create one
        </Link>{' '}
        to start tracking repositories.
      </p>
    );
  }
  if (!ready || query.isPending) return <SkeletonText lines={3} className="px-2 py-1" />;
  if (query.isError) {
    return (
      <ErrorState
        compact
        title="Repositories unavailable"
        error={query.error}
        onRetry={() => void query.refetch()}
      />
    );
  }
  if (query.data.length === 0) {
    return (
      <p className="px-2 text-sm text-fg-3">
        No repositories in this project yet. Use + to add one.
      </p>
    );
  }
  return (
    <ul className="flex flex-col">
      {query.data.map((repository) => (
        <li key={repository.id}>
          <RepositoryTreeItem repository={repository} />
        </li>
      ))}
    </ul>
  );
}

/** The repositories of the selected project and their branches. */
export function RepositoryTree() {
  const [adding, setAdding] = useState(false);
  return (
    <section aria-label="Repositories" className="flex min-h-0 flex-1 flex-col gap-1">
      <div className="flex h-7 items-center justify-between px-2">
        <h2 className="text-2xs font-semibold tracking-wide text-fg-section uppercase">
          Repositories
        </h2>
        <IconButton
          label="New repository"
          size="sm"
          icon={<Plus />}
          onClick={() => setAdding(true)}
        />
      </div>
      <div className="min-h-0 flex-1 overflow-y-auto px-1">
        <TreeBody />
      </div>
      <NewRepositoryDialog open={adding} onOpenChange={setAdding} />
    </section>
  );
}
