import { RefreshCw, Settings } from 'lucide-react';
import { Link } from 'react-router';
import { syncDisabledReason } from '../../../core/git';
import type { Repository } from '@vantor/contract';
import { routes } from '../../../core/routes';
import {
  Button,
  ButtonLink,
  cx,
  focusRing,
  IconButton,
  ReasonTooltip,
  Tooltip,
} from '../../../kit';

export interface RepositoryActionsProps {
  repository: Repository;
  /** The working copy on this machine, if any. */
  localPath: string | null;
  desktop: boolean;
  syncing: boolean;
  onSync: (repository: Repository, path: string) => void;
  onClone: (repository: Repository) => void;
}

/** What a card or row of the list needs; it reads the working-copy path itself. */
export type RepositoryItemProps = Omit<RepositoryActionsProps, 'localPath'>;

/** Open, clone, sync and settings of one repository. */
export function RepositoryActions({
  repository,
  localPath,
  desktop,
  syncing,
  onSync,
  onClone,
}: RepositoryActionsProps) {
  const syncReason = syncDisabledReason(desktop, localPath);
  const sync = (
    <IconButton
      label={`Sync ${repository.name}`}
      // The tooltip around it says what it does or why it cannot.
      title={undefined}
      icon={<RefreshCw />}
      size="sm"
      variant="secondary"
      loading={syncing}
      disabled={syncReason !== null}
      onClick={() => localPath && onSync(repository, localPath)}
    />
  );
  return (
    <div className="flex shrink-0 items-center gap-1.5">
      <ButtonLink to={routes.repository(repository.id)} size="sm">
        Open
      </ButtonLink>
      {localPath ? (
        <ReasonTooltip reason={`Already cloned to ${localPath}`}>
          <Button size="sm" disabled>
            Clone
          </Button>
        </ReasonTooltip>
      ) : (
        <Tooltip content="Clone to this machine">
          <Button size="sm" onClick={() => onClone(repository)}>
            Clone
          </Button>
        </Tooltip>
      )}
      {syncReason ? (
        <ReasonTooltip reason={syncReason}>{sync}</ReasonTooltip>
      ) : (
        <Tooltip content="Fetch from origin">{sync}</Tooltip>
      )}
      <Link
        to={`${routes.repository(repository.id)}?tab=settings`}
        aria-label={`Settings for ${repository.name}`}
        className={cx(
          'inline-flex size-6 items-center justify-center rounded-md text-fg-3 hover:bg-surface-2 hover:text-fg [&_svg]:size-3.5',
          focusRing,
        )}
      >
        <Settings aria-hidden />
      </Link>
    </div>
  );
}
