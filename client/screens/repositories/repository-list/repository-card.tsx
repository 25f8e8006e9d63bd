import { useLocalRepositoryPath } from '../../../core/stores';
import { Panel, RelativeTime, VisibilityPill } from '../../../kit';
import { RepositoryActions, type RepositoryItemProps } from './repository-actions';
import { RepositoryLink } from '../../shared/repository-link';
import { RepositoryMeta } from './repository-meta';

/** One repository as a card of the grid. */
export function RepositoryCard(props: RepositoryItemProps) {
  const { repository } = props;
  const localPath = useLocalRepositoryPath(repository).path;
  return (
    <Panel className="h-full gap-3 p-4" aria-label={repository.name} role="group">
      <div className="flex min-w-0 items-start gap-2">
        <div className="flex min-w-0 flex-1 flex-col">
          <RepositoryLink repository={repository} />
          <span className="truncate font-mono text-xs text-fg-muted" title={repository.full_name}>
            {repository.full_name}
          </span>
        </div>
        <VisibilityPill isPrivate={repository.private} />
      </div>
      <p className="line-clamp-2 min-h-10 text-sm text-fg-2">
        {repository.description || 'No description yet.'}
      </p>
      <RepositoryMeta repository={repository} />
      <div className="mt-auto flex flex-wrap items-center justify-between gap-2 border-t border-line pt-3">
        <span className="text-xs text-fg-muted">
          Updated <RelativeTime value={repository.updated_at} />
        </span>
        <RepositoryActions {...props} localPath={localPath} />
      </div>
    </Panel>
  );
}
