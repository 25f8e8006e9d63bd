import { formatCount } from '../../../../core/format';
import { rollupChecksStatus, type CheckRun } from '@vantor/contract';
import type { CheckStatus, Tone } from '../../../../core/vocabulary';

export interface CheckCounts {
  readonly total: number;
  readonly passed: number;
  /** Failed or cancelled. */
  readonly failed: number;
  /** In progress or queued. */
  readonly running: number;
}

/** Counted from the list itself: the pull request's summary may lag behind it. */
export function countChecks(checks: readonly Pick<CheckRun, 'status'>[]): CheckCounts {
  let passed = 0;
  let failed = 0;
  let running = 0;
  for (const { status } of checks) {
    if (status === 'success') passed += 1;
    else if (status === 'failure' || status === 'cancelled') failed += 1;
    else if (status === 'in_progress' || status === 'queued') running += 1;
  }
  return { total: checks.length, passed, failed, running };
}

export function overallCheckStatus(counts: CheckCounts): CheckStatus {
  return rollupChecksStatus({
    total: counts.total,
    success: counts.passed,
    failure: counts.failed,
    pending: counts.running,
  });
}

export function checksHeading(counts: CheckCounts): string {
  const status = overallCheckStatus(counts);
  if (status === 'success') return 'All checks have passed';
  const total = formatCount(counts.total);
  if (status === 'failure') return `${formatCount(counts.failed)} of ${total} checks failed`;
  // Nothing failed or runs, yet not all passed: the rest were skipped (or ended in a state the
  // client does not name).
  if (status === 'skipped') {
    return `${formatCount(counts.total - counts.passed)} of ${total} checks skipped`;
  }
  return `${formatCount(counts.running)} of ${total} checks still running`;
}

export function checksTally(counts: CheckCounts): string {
  return `${formatCount(counts.passed)} passed · ${formatCount(counts.failed)} failed · ${formatCount(counts.running)} running`;
}

export interface CheckGroup {
  readonly status: CheckStatus;
  readonly heading: string;
  readonly tone: Tone;
}

export const CHECK_GROUPS: readonly CheckGroup[] = [
  { status: 'failure', heading: 'Failing', tone: 'danger' },
  { status: 'in_progress', heading: 'In progress', tone: 'info' },
  { status: 'queued', heading: 'Queued', tone: 'muted' },
  { status: 'success', heading: 'Passed', tone: 'success' },
  { status: 'skipped', heading: 'Skipped', tone: 'muted' },
  { status: 'cancelled', heading: 'Cancelled', tone: 'muted' },
];

const nameOf = (check: Pick<CheckRun, 'name'>) =>
  typeof check.name === 'string' ? check.name : '';

/**
 * The non-empty groups in display order, each sorted by name. A status the client does not know
 * waits with the queued checks, as its clock icon suggests, rather than vanishing from the list.
 */
export function groupChecks<T extends Pick<CheckRun, 'status' | 'name'>>(
  checks: readonly T[],
): { group: CheckGroup; checks: T[] }[] {
  const known = new Set(CHECK_GROUPS.map((group) => group.status as string));
  return CHECK_GROUPS.map((group) => ({
    group,
    checks: checks
      .filter((check) =>
        group.status === 'queued'
          ? check.status === 'queued' || !known.has(check.status)
          : check.status === group.status,
      )
      .sort((a, b) => nameOf(a).localeCompare(nameOf(b))),
  })).filter((entry) => entry.checks.length > 0);
}
