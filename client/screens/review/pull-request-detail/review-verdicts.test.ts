import { describe, expect, it } from 'vitest';
import { verdictBlockReason } from './review-verdicts';

describe('verdict restrictions', () => {
  it.each([
    ['approved', '', true, 'You opened this pull request, so you can only comment on it.'],
    [
      'changes_requested',
      'fix it',
      true,
      'You opened this pull request, so you can only comment on it.',
    ],
    ['commented', '', true, 'Write a comment before submitting.'],
    ['commented', 'Looks right', true, null],
    ['approved', '', false, null],
    ['changes_requested', '   ', false, 'Describe what needs to change before requesting changes.'],
    ['changes_requested', 'Rename it', false, null],
    ['commented', ' \n', false, 'Write a comment before submitting.'],
  ] as const)('%s with %j, author %s → %s', (verdict, text, viewerIsAuthor, reason) => {
    expect(verdictBlockReason(verdict, text, { viewerIsAuthor })).toBe(reason);
  });
});
