import { describe, expect, it } from 'vitest';
import { emptyListText } from './list-empty-text';
import { DEFAULT_FILTERS, type PullRequestFilters } from './pull-request-filters';

const text = (changes: Partial<PullRequestFilters>) =>
  emptyListText({ ...DEFAULT_FILTERS, ...changes });

describe('the empty list wording', () => {
  it('quotes the trimmed search text and suggests a shorter query', () => {
    expect(text({ q: '  flux capacitor ', status: 'merged', author: 'ada' })).toEqual({
      title: 'No merged pull requests match “flux capacitor”',
      description: 'Try a shorter query, or search by branch name or #number.',
      offerClear: true,
    });
  });

  it.each([
    [{ label: 'bug' }, 'No open pull requests match these filters', true],
    [{ status: 'all' as const, milestone: 'v1' }, 'No pull requests match these filters', true],
    [
      { status: 'changes_requested' as const, reviewer: 'bo' },
      'No changes requested pull requests match these filters',
      true,
    ],
    [{}, 'No open pull requests', false],
    [{ status: 'draft' as const }, 'No draft pull requests', false],
    [{ status: 'all' as const, q: '   ' }, 'No pull requests', false],
  ])('%o → "%s"', (changes, title, offerClear) => {
    expect(text(changes)).toMatchObject({ title, offerClear });
  });

  it.each([
    [
      'merged' as const,
      'Merged pull requests will appear here once work lands on a target branch.',
    ],
    ['closed' as const, 'Nothing has been closed without merging.'],
    ['approved' as const, 'Open one from a branch that is ahead of its target.'],
  ])('describes an empty %s list', (status, description) => {
    expect(text({ status }).description).toBe(description);
  });
});
