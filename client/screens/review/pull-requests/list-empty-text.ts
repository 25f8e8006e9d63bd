import { PullRequestStatus } from '../../../core/vocabulary';
import { hasFilters, type PullRequestFilters } from './pull-request-filters';

export interface EmptyListText {
  readonly title: string;
  readonly description: string;
  /** Offer to reset the filters beside creating a pull request. */
  readonly offerClear: boolean;
}

/** What an empty list says, by what narrowed it. */
export function emptyListText(filters: PullRequestFilters): EmptyListText {
  const set =
    filters.status === 'all'
      ? 'pull requests'
      : `${PullRequestStatus.label(filters.status).toLowerCase()} pull requests`;
  const text = filters.q.trim();
  const filtered = hasFilters(filters);
  if (text !== '') {
    return {
      title: `No ${set} match “${text}”`,
      description: 'Try a shorter query, or search by branch name or #number.',
      offerClear: true,
    };
  }
  if (filtered) {
    return {
      title: `No ${set} match these filters`,
      description:
        'Clear the repository, author, reviewer, label or milestone filters to widen the search.',
      offerClear: true,
    };
  }
  return {
    title: filters.status === 'open' ? 'No open pull requests' : `No ${set}`,
    description:
      filters.status === 'merged'
        ? 'Merged pull requests will appear here once work lands on a target branch.'
        : filters.status === 'closed'
          ? 'Nothing has been closed without merging.'
          : 'Open one from a branch that is ahead of its target.',
    offerClear: false,
  };
}
