import { Link } from 'react-router';
import type { Repository } from '@vantor/contract';
import { routes } from '../../core/routes';

/** A repository's name leading to its screen, as lists of repositories show it. */
export function RepositoryLink({ repository }: { repository: Repository }) {
  return (
    <Link
      to={routes.repository(repository.id)}
      className="truncate rounded-sm text-md font-semibold text-fg-strong outline-none hover:text-fg-link hover:underline focus-visible:ring-2 focus-visible:ring-accent"
    >
      {repository.name}
    </Link>
  );
}
