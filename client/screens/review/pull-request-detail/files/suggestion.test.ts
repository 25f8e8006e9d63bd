import { describe, expect, it } from 'vitest';
import { splitSuggestion, suggestionCaret, withSuggestionBlock } from './suggestion';

const BLOCK = '```suggestion\n\n```';

describe('adding a suggestion block', () => {
  it.each([
    ['an empty comment', '', BLOCK],
    ['a blank comment', '  \n ', BLOCK],
    ['a comment', 'Try this:  \n\n', `Try this:\n\n${BLOCK}`],
    ['a comment that holds a block', `Like so\n\n${BLOCK}`, `Like so\n\n${BLOCK}`],
  ])('to %s', (_case, text, expected) => {
    expect(withSuggestionBlock(text)).toBe(expected);
  });

  it('puts the caret on the empty line of a new block', () => {
    const text = withSuggestionBlock('Try this:');
    const caret = suggestionCaret(text) ?? -1;
    expect(text.slice(0, caret)).toBe('Try this:\n\n```suggestion\n');
    expect(suggestionCaret('no block')).toBeNull();
  });
});

describe('reading a suggestion out of a comment', () => {
  it.each<[string, string, string | null, { prose: string; suggestion: string | null }]>([
    [
      'a block in the body',
      'Use the constant.\n\n```suggestion\nconst limit = MAX;\n```\nThanks',
      null,
      { prose: 'Use the constant.\n\n\nThanks', suggestion: 'const limit = MAX;' },
    ],
    [
      'the suggestion field over the block',
      'See:\n```suggestion\nold idea\n```',
      'better idea',
      { prose: 'See:', suggestion: 'better idea' },
    ],
    [
      'only the first block, keeping inner blank lines',
      '```suggestion\na\n\nb\n\n```\n```suggestion\nc\n```',
      null,
      { prose: '```suggestion\nc\n```', suggestion: 'a\n\nb\n' },
    ],
    ['a body without a block', 'Looks good', null, { prose: 'Looks good', suggestion: null }],
    [
      'an unclosed block',
      'x\n```suggestion\ny',
      'z',
      { prose: 'x\n```suggestion\ny', suggestion: 'z' },
    ],
  ])('from %s', (_case, body, field, expected) => {
    expect(splitSuggestion(body, field)).toEqual(expected);
  });
});
