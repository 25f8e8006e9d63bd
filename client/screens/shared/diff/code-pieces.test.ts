import { describe, expect, it } from 'vitest';
import type { LineTokens } from '../syntax';
import { codePieces } from './code-pieces';

const text = 'let total = count + 1;';
//            0123456789012345678901
const tokens: LineTokens = [
  { start: 0, kind: 'keyword' },
  { start: 3, kind: 'plain' },
  { start: 10, kind: 'punctuation' },
  { start: 11, kind: 'plain' },
  { start: 20, kind: 'number' },
  { start: 21, kind: 'punctuation' },
];

/** Each piece as "text:kind" with "*" for a mark, "?" for a match and "!" for the current one. */
const draw = (...args: Parameters<typeof codePieces>) =>
  codePieces(...args).map(
    ({ start, end, kind, marked, match }) =>
      `${text.slice(start, end)}:${kind}${marked ? '*' : ''}${{ none: '', match: '?', current: '!' }[match]}`,
  );

describe('pieces of a code line', () => {
  it('follow the tokens alone when nothing else is marked', () => {
    expect(draw(text.length, tokens, [], [], -1)).toEqual([
      'let:keyword',
      ' total :plain',
      '=:punctuation',
      ' count + :plain',
      '1:number',
      ';:punctuation',
    ]);
  });

  it('cut tokens at word marks and find matches, keeping each piece its token colour', () => {
    const matches = [
      { start: 5, end: 8, index: 3 },
      { start: 14, end: 17, index: 4 },
    ];
    expect(draw(text.length, tokens, [[12, 21]], matches, 4)).toEqual([
      'let:keyword',
      ' t:plain',
      'ota:plain?',
      'l :plain',
      '=:punctuation',
      ' :plain',
      'co:plain*',
      'unt:plain*!',
      ' + :plain*',
      '1:number*',
      ';:punctuation',
    ]);
  });

  it('treat text before the first token as plain and an empty line as no pieces', () => {
    expect(draw(4, [{ start: 2, kind: 'string' }], [], [], -1)).toEqual(['le:plain', 't :string']);
    expect(codePieces(0, [], [], [], -1)).toEqual([]);
  });
});
