import { describe, expect, it } from 'vitest';
import type { CheckRun } from '@vantor/contract';
import {
  checksHeading,
  checksTally,
  countChecks,
  groupChecks,
  overallCheckStatus,
} from './check-summary';

const checksOf = (...statuses: string[]) =>
  statuses.map((status) => ({ status }) as Pick<CheckRun, 'status'>);
const many = (count: number, status: string) => Array<string>(count).fill(status);

describe('the checks summary', () => {
  it.each([
    {
      statuses: ['success', 'cancelled'],
      overall: 'failure',
      heading: '1 of 2 checks failed',
      tally: '1 passed · 1 failed · 0 running',
    },
    {
      statuses: ['skipped', 'skipped', 'skipped'],
      overall: 'skipped',
      heading: '3 of 3 checks skipped',
      tally: '0 passed · 0 failed · 0 running',
    },
    {
      statuses: ['success', 'success'],
      overall: 'success',
      heading: 'All checks have passed',
      tally: '2 passed · 0 failed · 0 running',
    },
    {
      statuses: ['success', 'queued', 'in_progress'],
      overall: 'in_progress',
      heading: '2 of 3 checks still running',
      tally: '1 passed · 0 failed · 2 running',
    },
    {
      // A failure outranks work that is still running.
      statuses: ['in_progress', 'failure'],
      overall: 'failure',
      heading: '1 of 2 checks failed',
      tally: '0 passed · 1 failed · 1 running',
    },
    {
      statuses: ['success', 'skipped'],
      overall: 'skipped',
      heading: '1 of 2 checks skipped',
      tally: '1 passed · 0 failed · 0 running',
    },
    {
      statuses: [...many(1_200, 'success'), 'failure'],
      overall: 'failure',
      heading: '1 of 1,201 checks failed',
      tally: '1,200 passed · 1 failed · 0 running',
    },
  ])('$statuses.length checks ending $statuses.0 read "$heading"', (row) => {
    const counts = countChecks(checksOf(...row.statuses));
    expect(overallCheckStatus(counts)).toBe(row.overall);
    expect(checksHeading(counts)).toBe(row.heading);
    expect(checksTally(counts)).toBe(row.tally);
  });

  it('counts a status it does not know in the total only', () => {
    expect(countChecks(checksOf('success', 'neutral'))).toEqual({
      total: 2,
      passed: 1,
      failed: 0,
      running: 0,
    });
  });
});

describe('groupChecks', () => {
  const check = (name: string, status: string) => ({ name, status }) as CheckRun;

  it('lists the non-empty groups in display order, each sorted by name', () => {
    const groups = groupChecks([
      check('test', 'success'),
      check('lint', 'cancelled'),
      check('build', 'success'),
      check('typecheck', 'failure'),
      check('Deploy preview', 'queued'),
      check('audit', 'failure'),
      check('e2e', 'in_progress'),
      check('docs', 'skipped'),
    ]);
    expect(
      groups.map(({ group, checks }) => [group.heading, checks.map((each) => each.name)]),
    ).toEqual([
      ['Failing', ['audit', 'typecheck']],
      ['In progress', ['e2e']],
      ['Queued', ['Deploy preview']],
      ['Passed', ['build', 'test']],
      ['Skipped', ['docs']],
      ['Cancelled', ['lint']],
    ]);
  });

  it('leaves out empty groups and keeps a check of an unknown status with the queued ones', () => {
    const groups = groupChecks([check('b', 'success'), check('a', 'action_required')]);
    expect(groups.map(({ group, checks }) => [group.heading, checks.length])).toEqual([
      ['Queued', 1],
      ['Passed', 1],
    ]);
  });

  it('sorts names with the locale, not by code point', () => {
    const [passed] = groupChecks([check('Beta', 'success'), check('alpha', 'success')]);
    expect(passed?.checks.map((each) => each.name)).toEqual(['alpha', 'Beta']);
  });
});
