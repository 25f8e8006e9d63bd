import { displayName, type PullRequest, type Repository } from '@vantor/contract';
import type { FilterChoice } from '../../../kit';
import { labelsOf, reviewersOf } from '../../shared/pull-requests/pull-request-parts';

export interface PullRequestFacets {
  readonly repositories: readonly FilterChoice[];
  readonly authors: readonly FilterChoice[];
  readonly reviewers: readonly FilterChoice[];
  readonly labels: readonly FilterChoice[];
  readonly milestones: readonly FilterChoice[];
}

/** One option per value, the last one seen winning, sorted by label; blank values cannot be chosen. */
function facet(options: Iterable<FilterChoice>): FilterChoice[] {
  const byValue = new Map<string, FilterChoice>();
  for (const option of options) {
    if (typeof option.value === 'string' && option.value.trim() !== '') {
      byValue.set(option.value, option);
    }
  }
  return [...byValue.values()].sort((a, b) => a.label.localeCompare(b.label));
}

/** The filter choices that the pull requests offer. */
export function buildFacets(
  pullRequests: readonly PullRequest[],
  repositories: readonly Repository[],
): PullRequestFacets {
  const owning = new Set(pullRequests.map((pullRequest) => pullRequest.repository_id));
  return {
    repositories: facet(
      repositories
        .filter((repository) => owning.has(repository.id))
        .map((repository) => ({
          value: repository.id,
          label: repository.name,
          hint: repository.full_name,
        })),
    ),
    authors: facet(
      pullRequests.map(({ author }) => ({ value: author.login, label: displayName(author) })),
    ),
    reviewers: facet(
      pullRequests.flatMap((pullRequest) =>
        reviewersOf(pullRequest).map(({ user }) => ({
          value: user.login,
          label: displayName(user),
        })),
      ),
    ),
    labels: facet(
      pullRequests.flatMap((pullRequest) =>
        labelsOf(pullRequest).map(({ name }) => ({ value: name, label: name })),
      ),
    ),
    milestones: facet(
      pullRequests.flatMap(({ milestone }) =>
        milestone ? [{ value: milestone.title, label: milestone.title }] : [],
      ),
    ),
  };
}

export const NO_FACETS: PullRequestFacets = {
  repositories: [],
  authors: [],
  reviewers: [],
  labels: [],
  milestones: [],
};
