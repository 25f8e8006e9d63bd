import { useLocalRepositoryPath } from '../../../core/stores';
import { RelativeTime, VisibilityPill } from '../../../kit';
import { RepositoryActions, type RepositoryItemProps } from './repository-actions';
import { RepositoryLink } from '../../shared/repository-link';
import { RepositoryMeta } from './repository-meta';

/** One repository as a 56 px row of the list. */
export function RepositoryRow(props: RepositoryItemProps) {
  const { repository } = props;
  const localPath = useLocalRepositoryPath(repository).path;
  return (
    <div
      role="group"
      aria-label={repository.name}
      className="flex h-14 items-center gap-4 border-b border-line px-4 hover:bg-surface-2"
    >
      <div className="flex min-w-0 flex-1 flex-col gap-0.5">
        <div className="flex min-w-0 items-center gap-2">
          <RepositoryLink repository={repository} />
          <span className="truncate font-mono text-xs text-fg-muted" title={repository.full_name}>
            {repository.full_name}
          </span>
          <VisibilityPill isPrivate={repository.private} />
        </div>
        <p className="truncate text-sm text-fg-3">
          {repository.description || 'No description yet.'}
        </p>
      </div>
      <div className="hidden w-[300px] shrink-0 xl:block">
        <RepositoryMeta repository={repository} />
      </div>
      <RelativeTime
        value={repository.updated_at}
        className="w-28 shrink-0 text-right text-xs text-fg-muted"
      />
      <RepositoryActions {...props} localPath={localPath} />
    </div>
  );
}
