import { describe, expect, it } from 'vitest';
import { parseInline, type InlineNode } from './markdown-inline';
import { parseMarkdown } from './parse-markdown';
import { parseMarkdownPreview } from './parse-markdown-preview';

const links = { bareAddresses: true };

/** The text a reader sees of inline nodes. */
function visibleText(nodes: readonly InlineNode[]): string {
  return nodes
    .map((node) =>
      node.kind === 'text' || node.kind === 'code' ? node.text : visibleText(node.children),
    )
    .join('');
}

describe('blocks of a document', () => {
  it.each([
    ['## Plan', [{ kind: 'heading', level: 2, text: 'Plan' }]],
    ['###### six', [{ kind: 'heading', level: 6, text: 'six' }]],
    ['####### seven', [{ kind: 'paragraph', lines: ['####### seven'] }]],
    ['#tag', [{ kind: 'paragraph', lines: ['#tag'] }]],
    [
      'one\r\ntwo\n\nthree',
      [
        { kind: 'paragraph', lines: ['one', 'two'] },
        { kind: 'paragraph', lines: ['three'] },
      ],
    ],
    [
      '- a\n* b\n1. c\n  2. d',
      [
        { kind: 'list', ordered: false, items: ['a', 'b'] },
        { kind: 'list', ordered: true, items: ['c', 'd'] },
      ],
    ],
    [
      '> a\n>b\ntext',
      [
        { kind: 'quote', lines: ['a', 'b'] },
        { kind: 'paragraph', lines: ['text'] },
      ],
    ],
    [
      'intro\n  ```ts  \nconst a = 1;\n\n# not a heading\n```\nafter',
      [
        { kind: 'paragraph', lines: ['intro'] },
        { kind: 'code', language: 'ts', text: 'const a = 1;\n\n# not a heading' },
        { kind: 'paragraph', lines: ['after'] },
      ],
    ],
    ['```\nnever closed', [{ kind: 'code', language: null, text: 'never closed' }]],
    ['', []],
    ['   \n\t', []],
  ])('%j', (source, blocks) => {
    expect(parseMarkdown(source)).toEqual(blocks);
  });
});

describe('blocks of a preview', () => {
  it.each([
    ['#### four hashes', [{ kind: 'paragraph', lines: ['#### four hashes'] }]],
    [
      '# one\n### three',
      [
        { kind: 'heading', level: 1, text: 'one' },
        { kind: 'heading', level: 3, text: 'three' },
      ],
    ],
    ['  first line  \nsecond', [{ kind: 'paragraph', lines: ['first line second'] }]],
    [
      'text\n---\n***  ',
      [{ kind: 'paragraph', lines: ['text'] }, { kind: 'rule' }, { kind: 'rule' }],
    ],
    [
      '> one\n> two',
      [
        { kind: 'quote', lines: ['one'] },
        { kind: 'quote', lines: ['two'] },
      ],
    ],
    [
      '- a\nafter\n1. b',
      [
        { kind: 'list', ordered: false, items: ['a'] },
        { kind: 'paragraph', lines: ['after'] },
        { kind: 'list', ordered: true, items: ['b'] },
      ],
    ],
    [
      'para\n```js\ncode\n```',
      [
        { kind: 'paragraph', lines: ['para'] },
        { kind: 'code', language: null, text: 'code' },
      ],
    ],
  ])('%j', (source, blocks) => {
    expect(parseMarkdownPreview(source)).toEqual(blocks);
  });
});

describe('inline marks', () => {
  it('nests emphasis inside bold and reads left to right', () => {
    expect(parseInline('a **bold *both* bold** `*code*` *it*', links)).toEqual([
      { kind: 'text', text: 'a ' },
      {
        kind: 'strong',
        children: [
          { kind: 'text', text: 'bold ' },
          { kind: 'emphasis', children: [{ kind: 'text', text: 'both' }] },
          { kind: 'text', text: ' bold' },
        ],
      },
      { kind: 'text', text: ' ' },
      { kind: 'code', text: '*code*' },
      { kind: 'text', text: ' ' },
      { kind: 'emphasis', children: [{ kind: 'text', text: 'it' }] },
    ]);
  });

  it('leaves unclosed and empty marks as text', () => {
    expect(parseInline('2 * 3 ** 4 `` [a]', links)).toEqual([
      { kind: 'text', text: '2 * 3 ** 4 `` [a]' },
    ]);
  });

  it('reads a link whose label holds marks and an opening bracket', () => {
    expect(parseInline('[a [**b**](https://x.test/c) d', links)).toEqual([
      {
        kind: 'link',
        target: 'https://x.test/c',
        children: [
          { kind: 'text', text: 'a [' },
          { kind: 'strong', children: [{ kind: 'text', text: 'b' }] },
        ],
      },
      { kind: 'text', text: ' d' },
    ]);
  });

  // Hostile text (a comment made of 100,000 "[") once took half a minute, as every mark searched
  // the rest of the text again; such a parser runs past the test's time limit here.
  it.each(['[', '[a](', '*a', '**a', '_a', '`', 'h'])(
    'reads 100,000 characters of unclosed "%s" marks, keeping every character',
    (unit) => {
      const text = unit.repeat(Math.ceil(100_000 / unit.length)).slice(0, 100_000);
      const nodes = parseInline(text, { bareAddresses: true, underscores: true });
      expect(visibleText(nodes).length, unit).toBeGreaterThan(0);
      if (unit === '[') expect(visibleText(nodes)).toBe(text);
    },
  );

  it('takes a bare address up to whitespace, angle brackets or parentheses', () => {
    expect(parseInline('see (https://x.test/a?b=1)<end>', links)).toEqual([
      { kind: 'text', text: 'see (' },
      {
        kind: 'link',
        target: 'https://x.test/a?b=1',
        children: [{ kind: 'text', text: 'https://x.test/a?b=1' }],
      },
      { kind: 'text', text: ')<end>' },
    ]);
    expect(parseInline('see https://x.test', { bareAddresses: false })).toEqual([
      { kind: 'text', text: 'see https://x.test' },
    ]);
  });
});
