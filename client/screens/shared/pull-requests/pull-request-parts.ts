import type { Label, PullRequest, ReviewRequest } from '@vantor/contract';

// Answers are not validated: a pull request without its lists must still show, not break.

/** The list, or an empty one when the answer holds something else. */
export function listOrEmpty<T>(value: readonly T[]): readonly T[] {
  const checked: unknown = value;
  return Array.isArray(checked) ? value : [];
}

export function labelsOf(pullRequest: Pick<PullRequest, 'labels'>): readonly Label[] {
  return listOrEmpty(pullRequest.labels);
}

export function reviewersOf(pullRequest: Pick<PullRequest, 'reviewers'>): readonly ReviewRequest[] {
  return listOrEmpty(pullRequest.reviewers);
}

/** Milliseconds of a timestamp; a missing or broken one sorts before every real time. */
export function timeOf(timestamp: string | null | undefined): number {
  const time = typeof timestamp === 'string' ? Date.parse(timestamp) : Number.NaN;
  return Number.isNaN(time) ? Number.NEGATIVE_INFINITY : time;
}

/** The distinct labels, the first of each name kept, sorted by name. */
export function distinctLabels(pullRequests: readonly PullRequest[]): Label[] {
  const byName = new Map<string, Label>();
  for (const pullRequest of pullRequests) {
    for (const label of labelsOf(pullRequest)) {
      if (!byName.has(label.name)) byName.set(label.name, label);
    }
  }
  return [...byName.values()].sort((a, b) => a.name.localeCompare(b.name));
}
