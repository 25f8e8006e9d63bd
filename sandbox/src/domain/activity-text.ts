import type { PullRequestRow } from '../data/rows';

/** What can happen to a pull request, as the activity feed words it. */
export type PullRequestHappening =
  | { kind: 'pr_opened' }
  | { kind: 'pr_merged' }
  | { kind: 'pr_closed' }
  | { kind: 'review_requested'; reviewer: string }
  | { kind: 'review_approved' }
  | { kind: 'review_changes_requested' }
  | { kind: 'review_commented' }
  | { kind: 'ci_started'; queued: number }
  | { kind: 'ci_passed'; passed: number; total: number }
  | { kind: 'ci_failed'; failed: number; total: number };

const checks = (n: number) => `${n} ${n === 1 ? 'check' : 'checks'}`;

function headline(happening: PullRequestHappening, number: string, target: string): string {
  switch (happening.kind) {
    case 'pr_opened':
      return `Opened ${number}`;
    case 'pr_merged':
      return `Merged ${number} into ${target}`;
    case 'pr_closed':
      return `Closed ${number}`;
    case 'review_requested':
      return `Asked ${happening.reviewer} to review ${number}`;
    case 'review_approved':
      return `Approved ${number}`;
    case 'review_changes_requested':
      return `Requested changes on ${number}`;
    case 'review_commented':
      return `Reviewed ${number}`;
    case 'ci_started':
      return `Started ${checks(happening.queued)} on ${number}`;
    case 'ci_passed':
      if (happening.passed < happening.total)
        return `${happening.passed} of ${checks(happening.total)} passed on ${number}`;
      return `${happening.total === 1 ? 'The check' : `All ${checks(happening.total)}`} passed on ${number}`;
    case 'ci_failed':
      return `${happening.failed} of ${checks(happening.total)} failed on ${number}`;
  }
}

/**
 * Title and subtitle of a pull request's activity: the title says what happened (the row shows
 * who), the subtitle which pull request, so both the pull request's own timeline and the
 * organization's feed read well.
 */
export function pullRequestActivityText(
  happening: PullRequestHappening,
  pr: Pick<PullRequestRow, 'number' | 'title' | 'target_branch'>,
  repositoryName: string,
): { kind: PullRequestHappening['kind']; title: string; subtitle: string } {
  return {
    kind: happening.kind,
    title: headline(happening, `#${pr.number}`, pr.target_branch),
    subtitle: `${repositoryName} · ${pr.title}`,
  };
}
