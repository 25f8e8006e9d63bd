import { describe, expect, it } from 'vitest';
import { kindOfTokenType, lineTokensOf } from './token-type-kind';
import type { TokenKind } from './token-kinds';

describe('kindOfTokenType', () => {
  it.each<[string, TokenKind]>([
    ['comment.doc.rust', 'comment'],
    ['string.escape.ts', 'string'],
    ['regexp.js', 'string'],
    ['number.hex.go', 'number'],
    ['annotation.python', 'attribute'],
    ['attribute.name.html', 'attribute'],
    ['meta.tag.xml', 'attribute'],
    ['predefined.sql', 'macro'],
    ['variable.predefined.shell', 'macro'],
    ['function.graphql', 'fn'],
    ['entity.name.method', 'fn'],
    ['type.identifier.ts', 'type'],
    ['keyword.type.go', 'type'],
    ['storage.type.struct', 'type'],
    ['keyword.rust', 'keyword'],
    ['storage.modifier', 'keyword'],
    ['delimiter.bracket.ts', 'punctuation'],
    ['operator.sql', 'punctuation'],
    ['delimiter.html', 'punctuation'],
    ['tag.html', 'attribute'],
    ['metatag.html', 'attribute'],
    ['key.ini', 'attribute'],
    ['identifier.rust', 'plain'],
    ['', 'plain'],
    ['Comment.Line', 'comment'],
    ['KEYWORD.SQL', 'keyword'],
    ['string.key.json', 'string'],
    ['comment.string', 'comment'],
    ['metatag.content.html', 'attribute'],
  ])('%s is %s', (type, kind) => {
    expect(kindOfTokenType(type)).toBe(kind);
  });
});

describe('lineTokensOf', () => {
  it('merges runs of one kind and lets a token at the same offset replace the one before', () => {
    expect(
      lineTokensOf([
        [
          { offset: 0, type: 'keyword.rust' },
          { offset: 3, type: 'storage.rust' },
          { offset: 6, type: '' },
          { offset: 7, type: 'delimiter.rust' },
          { offset: 7, type: 'identifier.rust' },
          { offset: 9, type: 'comment.rust' },
        ],
        [],
        [
          { offset: 0, type: 'string.rust' },
          { offset: 4, type: 'string.escape.rust' },
          { offset: 6, type: 'string.rust' },
        ],
      ]),
    ).toEqual([
      [
        { start: 0, kind: 'keyword' },
        { start: 6, kind: 'plain' },
        { start: 9, kind: 'comment' },
      ],
      [],
      [{ start: 0, kind: 'string' }],
    ]);
  });
});
